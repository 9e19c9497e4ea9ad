#pragma once
#include "db/Params.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class DataSet;
class Database;
} // namespace db

// Small database chores shared by every screen. Each runs on the shared session.

QDateTime DataServidor();
QString UsuarioBanco();
int CodigoUsuarioBanco();
QVariant EmpresaAtual();
QString NomeEmpresa(double codigoEmpresa);
QImage LogotipoEmpresa(); // null image when the company has none
double ProximoSequencial(const QString& sequencia);
QVariant BuscaConfig(const QString& coluna);
// Table, field and condition texts are written by the calling code, never by the user.
void BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave, QVariant& resultado,
                const QVariant& valorChave, const QString& condicao = {});
std::optional<db::Params> BuscaRegistro(const QString& tabela, const QString& campos, const QString& campoChave,
                                        const QVariant& valorChave, const QString& condicao = {});
void GravaLogAuditoria(const QString& log, const QString& action, const QString& form);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
bool RegistroAlterado(const db::DataSet* query);
double LayoutExpAtivo(double idLayoutExp);
bool RecursoIntegracaoAtivo(const QString& nomeApi, const QString& nomeRecurso);
bool RecursoIntegracaoAtivo(db::Database& db, const QString& nomeApi, const QString& nomeRecurso);
QString EstacaoTrabalho();
QVariant Iif(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

// Set once a list form has been created; the audit log stays silent before that.
void setListFormCreated();
bool listFormCreated();

// Registered resources of the external ERP integration, in their stored order.
enum TRecursoIntegracaoProtheus {
    riGRUPO, riFAMILIA, riPRODUTO, riRECEBIMENTOANIMAIS, riACERTOPECUARISTA, riABATE, riQUARTEIO,
    riDESOSSA, riRECLASSIFICACAO, riREPROCESSO, riINVENTARIO, riROMANEIOEXPEDICAO, riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO
};
QString nomeRecursoProtheus(TRecursoIntegracaoProtheus recurso); // "GRUPO", "FAMILIA", ...
bool IntegracaoProtheusAtiva();
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& complemento = {});
// The same call for a caller that must not show a dialog (a row of it is locked):
// any refusal raises with the message the user is to see; the call runs under a
// savepoint of the caller's transaction.
void IntegraProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                     const QString& complemento = {});
