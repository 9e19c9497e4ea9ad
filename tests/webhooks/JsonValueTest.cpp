// The order documents are written by hand for speed: their strings must read exactly
// as Qt's own JSON writer gives them, escapes and all.
#include "webhooks/JsonValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(JsonValueTest, StringsAreWrittenAsQtWritesThem)
{
    const QString textos[] = {
        QString(),
        QStringLiteral("DESOSSA TRASEIRO"),
        QStringLiteral("LINGUIÇA TOSCANA 5 KG – EXPORTAÇÃO"),
        QStringLiteral("aspas \" e barra \\ e / no meio"),
        QStringLiteral("linha\nnova\r\ttab\b\f"),
        QString(QChar(0x01)) + QChar(0x1F) + QChar(0x7F) + QChar(0x85) + QChar(0xA0),
        QStringLiteral("emoji 🥩 fora do plano básico"),
        QString(QChar(0xD83E)), // a lone surrogate
    };
    for (const QString& s : textos) {
        const QByteArray qt = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        EXPECT_EQ(JsonValue::string(s).toJson(), qt.mid(1, qt.size() - 2)) << s.toStdString();
    }
}
