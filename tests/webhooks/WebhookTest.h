#pragma once
#include "DbTest.h"
#include "support/IntegrationService.h"

#include <QString>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A module test with the registry pointing the "QuorvaneWebhooks" API at a
// stand-in service on the loopback address.
class WebhookTest : public ModuleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registry, changed as the superuser.
    void setApiUrl(const QString& url);          // empty: no URL
    QString servicePath(const QString& resource); // stored_procedure of a resource

    // Log rows as "column=value" maps, oldest first.
    struct LogRow {
        qlonglong id = 0;
        QString identificador, chave, situacao, jsonEnvio, jsonRetorno, mensagemRetorno;
        int resolve = 0;
        qlonglong idResolve = 0;
    };
    QList<LogRow> logRows();
    QString resourceMessage(const QString& resource);

    std::unique_ptr<IntegrationService> service;
    QString apiUser = QStringLiteral("pcp-integracao");
    QString apiPassword; // generated per test
};
