/*
 * These routines run short statements on the session returned by Data_Base(), so the data module
 * must exist before most of them are called. Work that may fail without harming the caller runs
 * under a savepoint, which keeps a failed statement from aborting the caller's open transaction.
 * Look-ups share one statement builder, and the integration calls go from a registry row to a
 * checked procedure name and then to the call itself. State kept between calls is small: the login
 * name, the list form flag and the configuration columns held by the data module.
 */
#include "session/CommonRoutines.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PgValue.h"
#include "db/ValueCompare.h"
#include "schema/SuiteRoutines.h"
#include "session/DataModuleLibrary.h"
#include "session/InstallationSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <libpq-fe.h>

namespace {
// The free routines below share one translation context.
struct Texto {
    Q_DECLARE_TR_FUNCTIONS(CommonRoutines)
};
// Goes from false to true once and is not reset here; GravaLogAuditoria reads it through
// listFormCreated().
bool g_listFormCreated = false;
} // namespace

void setListFormCreated() { g_listFormCreated = true; }
bool listFormCreated() { return g_listFormCreated; }

QDateTime DataServidor()
{
    // The time is the server's, in whole seconds. PostgreSQL fixes localtimestamp at the start of
    // the transaction, so repeated calls inside one transaction return the same value.
    return Data_Base().execPrepared(QStringLiteral("SELECT localtimestamp(0) AS \"Data\"")).value(0, 0).toDateTime();
}

QString UsuarioBanco()
{
    // A session's login never changes: asked once per session.
    static PGconn* sessao = nullptr;
    // The backend's process id is kept beside the handle because the pointer alone does not
    // identify a session: a new connection may get the address of a freed one, and a reset
    // connection keeps its handle while its backend changes.
    static int backend = 0;
    static QString usuario;
    PGconn* c = Data_Base().handle();
    // An empty name also counts as not yet known, so it is asked again on the next call.
    if (c != sessao || PQbackendPID(c) != backend || usuario.isEmpty()) {
        // session_user is the login itself. The SET ROLE issued after connecting changes
        // current_user but not this value.
        usuario = Data_Base().exec(QStringLiteral("select upper(session_user) AS \"USER\"")).value(0, 0).toString();
        sessao = c;
        backend = PQbackendPID(c);
    }
    return usuario;
}

int CodigoUsuarioBanco()
{
    // The role name is compared in its stored case. The upper-case name from UsuarioBanco() would
    // not match a role stored in lower case.
    return Data_Base()
        .exec(QStringLiteral("select oid::bigint AS \"CODIGO_USER\" from pg_roles where rolname = session_user"))
        .value(0, 0)
        .toInt();
}

QVariant EmpresaAtual() { return Suite::getEmpresa(Data_Base()); }

QString NomeEmpresa(double codigoEmpresa)
{
    // Zero or a negative code stands for all companies and is answered without a query. A positive
    // code with no row gives a null string instead.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    const db::Result r = Data_Base().execPrepared(
        QStringLiteral("select razao_social as nome from vardo_fis.empresa where codigo_empresa = :empresa"),
        {{"empresa", codigoEmpresa}});
    return r.rowCount() ? r.value(0, 0).toString().toUpper() : QString();
}

QImage LogotipoEmpresa()
{
    try {
        db::Result r;
        // A missing logo is ignored; the savepoint keeps that from dooming an open transaction.
        Data_Base().withSavepoint([&] {
            r = Data_Base().exec(QStringLiteral(
                "SELECT logotipo FROM vardo_fis.empresa WHERE codigo_empresa = pkg_vardo.get_empresa()"));
        });
        // No row for the session's company and a NULL logo both give a null image, as do bytes in
        // a format that QImage cannot read.
        if (r.rowCount() == 0 || r.isNullAt(0, 0))
            return {};
        return QImage::fromData(r.value(0, 0).toByteArray());
    } catch (...) {
        return {};
    }
}

double ProximoSequencial(const QString& sequencia)
{
    const QString name = sequencia.trimmed();
    double value = 0;
    try {
        // A failed nextval is undone to the savepoint before the exception is turned into the
        // user's message. A number that was drawn is not given back by a rollback, so gaps in a
        // sequence are normal and callers must not count on consecutive values.
        Data_Base().withSavepoint([&] {
            value = Data_Base()
                        .exec(QStringLiteral("SELECT nextval(:sequencia::regclass) AS sequencial"),
                              {{"sequencia", name}})
                        .value(0, 0)
                        .toDouble();
        });
    } catch (const std::exception&) {
        throw AppError(Texto::tr("Sequence %1 não existe!").arg(name));
    }
    return value;
}

QVariant BuscaConfig(const QString& coluna)
{
    // Only a plain name of one of the table's own columns enters the statement.
    QStringList& colunas = DataModule_Library->colunasConfigVardo;
    // The list is kept on the data module, so it lasts as long as that object. A column added to
    // the table after the first look-up is still refused until a new module is created.
    if (colunas.isEmpty()) {
        const db::Result r = Data_Base().exec(QStringLiteral(
            "select column_name from information_schema.columns where table_schema = 'vardo' and table_name = 'config_vardo'"));
        for (int i = 0; i < r.rowCount(); ++i)
            colunas << r.value(i, 0).toString();
    }
    static const QRegularExpression simples(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    // PostgreSQL stores unquoted column names in lower case, so " Ativa_Log_Auditoria " becomes
    // "ativa_log_auditoria" and is found in the list. A column name cannot be a bound parameter,
    // which is why it is checked here and then joined into the text.
    const QString nome = coluna.trimmed().toLower();
    if (!simples.match(nome).hasMatch() || !colunas.contains(nome))
        throw AppError(Texto::tr("Configuração inexistente: %1").arg(coluna));
    const db::Result r = Data_Base().execPrepared(QStringLiteral("SELECT ") + nome + QStringLiteral(" FROM vardo.config_vardo"));
    // Only the first row is read. An empty table gives a null value, which the caller cannot tell
    // from a column that is NULL.
    return r.rowCount() ? r.value(0, 0) : QVariant();
}

namespace {
// Builds the select shared by BuscaValor and BuscaRegistro, with the key as parameter "1". The
// condition is put in parentheses so that an OR inside it cannot escape the key test: table "t",
// field "a", key "k" and condition "x = 1 OR y = 2" give SELECT a FROM t WHERE k = :1 AND (x = 1
// OR y = 2).
QString lookupStatement(const QString& tabela, const QString& campo, const QString& campoChave, const QString& condicao)
{
    QString sql = QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                  campoChave + QStringLiteral(" = :1");
    if (!condicao.isEmpty())
        sql += QStringLiteral("\nAND (") + condicao + u')';
    return sql;
}
} // namespace

void BuscaValor(const QString& tabela, const QString& campo, const QString& campoChave, QVariant& resultado,
                const QVariant& valorChave, const QString& condicao)
{
    // A null key stays null instead of becoming text. In SQL "= NULL" is not true for any row, so
    // such a look-up finds nothing.
    const QVariant key = valorChave.isNull() ? QVariant() : QVariant(db::valueText(valorChave));
    const db::Result r = Data_Base().execPrepared(lookupStatement(tabela, campo, campoChave, condicao), {{"1", key}});
    // The result is overwritten even when no row is found, so an earlier value in the caller's
    // variable does not survive a failed look-up.
    resultado = r.rowCount() ? r.value(0, 0) : QVariant();
}

// Reads several columns of the first matching row into a map from column name to text; campos may
// therefore be a comma-separated list. nullopt means that no row matched, while a NULL column of a
// found row is returned as an empty string, so the two cases stay apart.
std::optional<db::Params> BuscaRegistro(const QString& tabela, const QString& campos, const QString& campoChave,
                                        const QVariant& valorChave, const QString& condicao)
{
    const db::Result r = Data_Base().execPrepared(lookupStatement(tabela, campos, campoChave, condicao), {{"1", valorChave}});
    if (r.rowCount() == 0)
        return std::nullopt;
    db::Params out;
    for (int c = 0; c < r.columnCount(); ++c)
        out[r.columnName(c)] = r.isNullAt(0, c) ? QString() : db::valueText(r.value(0, c));
    return out;
}

void GravaLogAuditoria(const QString& log, const QString& action, const QString& form)
{
    // Only a stored 0 lets the routine go on; NULL or any other number ends it. This read stands
    // outside the try below, so an error in reading the configuration does reach the caller.
    const QVariant ativa = BuscaConfig(QStringLiteral("ativa_log_auditoria"));
    if (ativa.isNull() || ativa.toDouble() != 0)
        return;
    if (UsuarioBanco() == QLatin1String("VARDO") || !listFormCreated())
        return;
    // Written inside the caller's transaction: committing here would break the
    // caller's atomicity. A failure of the log itself is ignored.
    try {
        // Without the savepoint a failed insert would leave the caller's transaction aborted, even
        // though the exception is swallowed here.
        Data_Base().withSavepoint([&] {
            Data_Base().exec(QStringLiteral("insert into vardo.log_vardo (usuario, data, form, action, observacao)\n"
                                            "values (upper(session_user), localtimestamp(0), :form, :action, :log)"),
                             {{"form", form}, {"action", action}, {"log", log}});
        });
    } catch (const std::exception&) {
    }
}

// Removes all values stored under the key. InsereClausulaIn only adds rows, so a key that is used
// again must be cleared first or the old values remain in its list.
void LimpaClausulaIn(int chave)
{
    Data_Base().exec(QStringLiteral("DELETE FROM vardo.clausula_in WHERE chave = :chave"), {{"chave", chave}});
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    QString column;
    // The value's type picks the one column that is filled: numbers go to numero, dates to data
    // and strings to caracter. A null value is sent to the default branch on purpose and raises,
    // as does any type not listed, such as a boolean or an unsigned 64-bit integer.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.metaType().id()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::Float: case QMetaType::Double: case QMetaType::UChar:
        column = QStringLiteral("numero");
        break;
    case QMetaType::QDate: case QMetaType::QDateTime:
        column = QStringLiteral("data");
        break;
    case QMetaType::QString:
        column = QStringLiteral("caracter");
        break;
    default:
        throw AppError(Texto::tr("Tipo de dado inválido!"));
    }
    // The column name is one of the three literals above, so joining it into the statement brings
    // in no outside text; the key and the value are bound.
    Data_Base().exec(QStringLiteral("INSERT INTO vardo.clausula_in ( chave , ") + column +
                         QStringLiteral(" ) VALUES ( :chave , :dados )"),
                     {{"chave", chave}, {"dados", db::valueText(valor)}});
}

// Tells whether the current row holds input that is not yet posted. A missing, closed or empty
// data set, or one that is neither editing nor inserting, counts as unchanged.
bool RegistroAlterado(const db::DataSet* query)
{
    if (!query || !query->active() || query->isEmpty())
        return false;
    const auto state = query->state();
    if (state != db::DataSet::State::Edit && state != db::DataSet::State::Insert)
        return false;
    const int row = query->recNo();
    for (const db::Field& f : query->fields()) {
        if (f.calculated)
            continue;
        const QVariant cur = query->valueAt(row, f.index);
        // Blobs are compared as values and against the old value in both states, whereas the other
        // fields go by their text form or, on insert, by being filled.
        if (f.isBlob()) {
            if (!db::valuesEqual(cur, query->oldValueAt(row, f.index)))
                return true;
        } else if (state == db::DataSet::State::Edit) {
            // Comparing the text form means that a change of variant type alone, such as integer 5
            // against double 5, need not count as an edit.
            if (db::valueText(cur) != db::valueText(query->oldValueAt(row, f.index)))
                return true;
        } else if (!cur.isNull()) {
            // A new row has no earlier version to compare with, so one filled field is enough,
            // even if a default value filled it.
            return true;
        }
    }
    return false;
}

double LayoutExpAtivo(double idLayoutExp)
{
    const db::Result r = Data_Base().exec(
        QStringLiteral("SELECT ativo FROM vardo_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"),
        {{"id_layout_exp", idLayoutExp}});
    // An unknown layout gives 0, the same result as a layout whose stored value is 0.
    return r.rowCount() ? r.value(0, 0).toDouble() : 0;
}

bool RecursoIntegracaoAtivo(const QString& nomeApi, const QString& nomeRecurso)
{
    return RecursoIntegracaoAtivo(Data_Base(), nomeApi, nomeRecurso);
}

bool RecursoIntegracaoAtivo(db::Database& db, const QString& nomeApi, const QString& nomeRecurso)
{
    // The resource name must match in full, ignoring case, while the API name may be any part of
    // the registered one: "protheus" finds "API Protheus". A percent sign or underscore in nomeApi
    // acts as a wildcard. An API without a URL counts as inactive.
    const db::Result r = db.execPrepared(QStringLiteral("select 1\n"
                                                        "  from vardo_mat.integracao_api ia, vardo_mat.integracao_recurso ir\n"
                                                        " where upper(ir.nome_recurso) = upper(:NomeRecurso)\n"
                                                        "   and ir.id_integracao_api   = ia.id_integracao_api\n"
                                                        "   and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')\n"
                                                        "   and ia.url                 is not null"),
                                         {{"NomeRecurso", nomeRecurso}, {"nomeApi", nomeApi}});
    return r.rowCount() > 0;
}

QString EstacaoTrabalho()
{
    // A station named in the installation's settings (a shared terminal, a thin client whose
    // session does not tell its client's name) is that name.
    const QString configured = InstallationSettings::open()->value(QStringLiteral("Estacao/Nome")).toString().trimmed();
    if (!configured.isEmpty())
        return configured.left(100).toUpper();
    const QString client = qEnvironmentVariable("ClientName").trimmed();
    // A client name that is empty, a known placeholder, shorter than four characters or holding an
    // unreadable character is not used, and the computer's own name takes its place. "ABC" is
    // refused for its length, while "ABCD" is kept.
    const bool useComputer = client.isEmpty() || client == QLatin1String("Console") ||
                             client == QLatin1String("MS Sans Serif") || client.size() < 4 ||
                             client.contains(u'?') || client.contains(QChar(0x00FF));
    // Only the computer's name is cut to 16 characters: "workstation-sales-07" becomes
    // "WORKSTATION-SALE".
    const QString name = useComputer ? QSysInfo::machineHostName().left(16) : client;
    return name.toUpper();
}

// Both values are evaluated before the call, unlike with the ?: operator, so this cannot guard an
// expression that is valid only when the condition holds.
QVariant Iif(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}

QString nomeRecursoProtheus(TRecursoIntegracaoProtheus recurso)
{
    // The enumerator's number is the index into this array, so both lists must keep the same order
    // and length: riABATE is 5 and names[5] is "ABATE". A resource added in one place must be
    // added at the same position in the other, because the index is not checked.
    static const char* names[] = {"GRUPO", "FAMILIA", "PRODUTO", "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA",
                                  "ABATE", "QUARTEIO", "DESOSSA", "RECLASSIFICACAO", "REPROCESSO",
                                  "INVENTARIO", "ROMANEIOEXPEDICAO", "DEVOLUCAOFISICA", "RECEPCAOPRODUTO"};
    return QString::fromLatin1(names[recurso]);
}

bool IntegracaoProtheusAtiva()
{
    return Data_Base()
               .execPrepared(QStringLiteral(" SELECT 1 \n   FROM vardo_mat.integracao_api i \n"
                                            "  WHERE UPPER(i.nome) LIKE '%PROTHEUS%'  \n    AND i.url IS NOT NULL "))
               .rowCount() > 0;
}

// Finds the stored procedure registered for the resource, checks its name, learns whether it is a
// procedure or a function, and calls it with the key and an operation letter. The order matters,
// since the name must pass the check before it is joined into the call.
void IntegraProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao, const QString& complemento)
{
    const QString nomeRecurso = nomeRecursoProtheus(recurso);
    // The resource name is compared exactly here, while RecursoIntegracaoAtivo ignores case, so a
    // resource registered in lower case can be active there and still not be found by this query.
    const db::Result found = Data_Base().exec(
        QStringLiteral(" SELECT ir.stored_procedure \n"
                       "   FROM vardo_mat.integracao_recurso ir, vardo_mat.integracao_api ia \n"
                       "  WHERE ir.nome_recurso = :NOME_RECURSO \n"
                       "    AND ir.id_integracao_api = ia.id_integracao_api \n"
                       "    AND UPPER(ia.nome) LIKE '%PROTHEUS%' \n"
                       "    AND ia.url IS NOT NULL "),
        {{"NOME_RECURSO", nomeRecurso}});
    if (found.rowCount() == 0)
        throw AppError(Texto::tr("Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.").arg(nomeRecurso));
    const QString procedure = found.value(0, 0).toString().trimmed();
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    static const char letters[] = {'I', 'U', 'D'};
    // The name comes from the registry: only a plain (schema-qualified) identifier may enter the statement.
    if (!identifier.match(procedure).hasMatch())
        throw AppError(Texto::tr("Procedimento de integração inválido: %1").arg(procedure));
    // "pkg.run" gives schema "pkg" and name "run". A plain "run" gives an empty schema, which
    // makes the query below accept the name in any schema.
    const QString schema = procedure.contains(u'.') ? procedure.section(u'.', 0, 0) : QString();
    const QString name = procedure.section(u'.', -1);
    // PostgreSQL runs a procedure with CALL and a function with SELECT, and rejects the wrong
    // form. The names are lowered because unquoted identifiers are folded to lower case in the
    // call too.
    const bool isProcedure =
        Data_Base()
            .exec(QStringLiteral("select 1 from pg_proc p join pg_namespace n on n.oid = p.pronamespace\n"
                                 " where p.proname = lower(:nome) and p.prokind = 'p'\n"
                                 "   and (:esquema::text = '' or n.nspname = lower(:esquema))"),
                  {{"nome", name}, {"esquema", schema}})
            .rowCount() > 0;
    QString args = QStringLiteral(":chave::text, :operacao::text");
    // Operations 0, 1 and 2 become "I", "U" and "D". Values outside the range are clamped, so -1
    // gives "I" and 7 gives "D".
    db::Params params{{"chave", chave}, {"operacao", QString(QChar::fromLatin1(letters[qBound(0, operacao, 2)]))}};
    // Only this resource's procedure takes a third argument; for the others complemento is
    // ignored.
    if (recurso == riRECLASSIFICACAO) {
        args += QStringLiteral(", :complemento::text");
        params["complemento"] = complemento;
    }
    // For a function named pkg.run the text is SELECT pkg.run(:chave::text, :operacao::text). The
    // casts give the server definite argument types when it resolves the routine.
    const QString call = (isProcedure ? QStringLiteral("CALL ") : QStringLiteral("SELECT ")) + procedure +
                         u'(' + args + u')';
    Data_Base().withSavepoint([&] { Data_Base().exec(call, params); });
}

bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& chave, int operacao,
                               const QString& complemento)
{
    // By the time the dialog opens, the savepoint in IntegraProtheus has already undone a failed
    // call. The caller gets false after the user has read the message and must not report it a
    // second time.
    try {
        IntegraProtheus(recurso, chave, operacao, complemento);
    } catch (const std::exception& e) {
        Dialogs::information(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
