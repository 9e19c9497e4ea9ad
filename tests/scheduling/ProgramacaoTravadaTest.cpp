// The shape every state operation on a programming takes: lock, checks on the
// locked row, guarded writes, one commit; a refusal leaves nothing written.
#include "SchedulingFixture.h"

#include "db/Database.h"
#include "db/Transaction.h"
#include "schema/ProgramacaoTravada.h"
#include "session/DataModuleLibrary.h"

#include <libpq-fe.h>

namespace {
// The condition on situacao is the guard: if the row is no longer 'A', the update hits no row and
// atualiza refuses the operation. The second part starts with a blank because the parts form one
// statement. The callers pass no value for id_tabela_pcp, which is that of the locked programming.
const QStringList kPausa{QStringLiteral("update vardo_pcp.tabela_pcp set situacao = 'P'"),
                         QStringLiteral(" where id_tabela_pcp = :id_tabela_pcp and situacao = 'A'")};
// Without a condition on the state this update also succeeds on an ended programming. It serves as
// the earlier write whose undoing can be seen in descricao.
const QStringList kDescricao{QStringLiteral("update vardo_pcp.tabela_pcp set descricao = 'PAUSADA PELO PLANEJADOR'"),
                             QStringLiteral(" where id_tabela_pcp = :id_tabela_pcp")};
} // namespace

// Adds a probe from a second connection, since a session is never stopped by its own row locks.
class ProgramacaoTravadaTest : public SchedulingTest {
protected:
    // Whether the other session could lock the programming right now.
    bool otherCanLock(qlonglong id)
    {
        // With nowait a locked row gives an error at once. A waiting select would hang the test,
        // because the lock is held by the operation that is calling this probe. The probe is a
        // transaction of its own, so a lock it does get is gone when the statement ends.
        PGresult* r = PQexec(otherSession(),
                             QStringLiteral("select 1 from vardo_pcp.tabela_pcp where id_tabela_pcp = %1 for update nowait").arg(id).toUtf8());
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
        // libpq results have to be freed by the caller, also when the query failed.
        PQclear(r);
        return ok;
    }
};

TEST_F(ProgramacaoTravadaTest, ChecksSeeTheStoredRowWhileItIsLockedAndTheWritesCommitTogether)
{
    // The listing would still say 'A': the terminal paused it meanwhile.
    byOtherSession("update vardo_pcp.tabela_pcp set situacao = 'P', quantidade = 77 where id_tabela_pcp = 102");
    // The expectations inside the check run only if it is called; without this flag a skipped
    // check would pass unnoticed.
    bool checked = false;
    schema::operaProgramacao(
        Data_Base(), 102,
        [&](const schema::ProgramacaoTravada& p) {
            checked = true;
            EXPECT_EQ(p.id(), 102);
            EXPECT_EQ(p.situacao(), "P");
            // 77 was written by the other session alone, so reading it here shows that the values
            // come from the stored row.
            EXPECT_DOUBLE_EQ(p.value("quantidade").toDouble(), 77);
            EXPECT_FALSE(p.encerrada());
            EXPECT_FALSE(otherCanLock(102)) << "the row is locked while the checks run";
            EXPECT_TRUE(otherCanLock(101)) << "and only that row";
        },
        [&](schema::ProgramacaoTravada& p) {
            p.atualiza(kDescricao);
            // The expected state is bound as a parameter: the other session left 'P', so the guard
            // matches and the row goes back to 'A'.
            p.atualiza({"update vardo_pcp.tabela_pcp set situacao = 'A' where id_tabela_pcp = :id_tabela_pcp and situacao = :esperada"},
                       {{"esperada", "P"}});
        });
    EXPECT_TRUE(checked);
    EXPECT_FALSE(Data_Base().inTransaction());
    EXPECT_EQ(stored(102, "situacao"), "A");
    EXPECT_EQ(stored(102, "descricao"), "PAUSADA PELO PLANEJADOR");
    EXPECT_TRUE(otherCanLock(102)) << "the commit lets it go";
}

// Refusals come from three places: a guarded write, a check on the locked row and a row that does
// not exist. In each case the exception carries the message for the user.
TEST_F(ProgramacaoTravadaTest, ARefusalAnywhereLeavesNothingWritten)
{
    const QString antes = scalar("select to_jsonb(t)::text from vardo_pcp.tabela_pcp t where id_tabela_pcp = 102");
    // verifica may be left empty, as in the first case; the operation then goes straight to its
    // writes.
    struct Case {
        const char* name;
        std::function<void(const schema::ProgramacaoTravada&)> verifica;
        std::function<void(schema::ProgramacaoTravada&)> grava;
        QString message;
    };
    const Case cases[] = {
        {"the guarded update finds the state changed",
         {},
         [](schema::ProgramacaoTravada& p) {
             // This write succeeds first, so the refusal of the next one has something to undo.
             p.atualiza(kDescricao);
             p.atualiza(kPausa, {}, QStringLiteral("A O.P. não está ativa."));
         },
         QStringLiteral("A O.P. não está ativa.")},
        {"a check on the locked row refuses",
         [](const schema::ProgramacaoTravada& p) {
             if (p.encerrada())
                 throw schema::OperacaoRecusada(QStringLiteral("A produção já foi encerrada."));
         },
         [](schema::ProgramacaoTravada& p) { p.atualiza(kDescricao); },
         QStringLiteral("A produção já foi encerrada.")},
    };
    // A terminal ended it after the planner's listing was read.
    byOtherSession("update vardo_pcp.tabela_pcp set situacao = 'C', data_encerramento = localtimestamp(0) where id_tabela_pcp = 102");
    // The comparison uses the row as the other session left it: the refused operation must add
    // nothing, and the other session's change must stay.
    const QString encerrada = scalar("select to_jsonb(t)::text from vardo_pcp.tabela_pcp t where id_tabela_pcp = 102");
    ASSERT_NE(encerrada, antes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            schema::operaProgramacao(Data_Base(), 102, c.verifica, c.grava);
            // Reached only when nothing was thrown, which would otherwise look like a pass.
            ADD_FAILURE() << "not refused";
        } catch (const schema::OperacaoRecusada& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_FALSE(Data_Base().inTransaction());
        EXPECT_EQ(scalar("select to_jsonb(t)::text from vardo_pcp.tabela_pcp t where id_tabela_pcp = 102"), encerrada);
        // The lock has to be released after a refusal too, or the terminals would wait on this
        // row.
        EXPECT_TRUE(otherCanLock(102));
    }
    try {
        // No check is given and the write does nothing, so the refusal can only come from the
        // missing row.
        schema::operaProgramacao(Data_Base(), 999999, {}, [](schema::ProgramacaoTravada&) {});
        ADD_FAILURE() << "a programming that is not stored was operated on";
    } catch (const schema::OperacaoRecusada& e) {
        EXPECT_EQ(e.message(), "O registro foi alterado ou excluído por outro usuário.");
    }
}

// The pause of 101 is kept while the failed operation on 102 is undone, all within one transaction
// of the caller.
TEST_F(ProgramacaoTravadaTest, InsideTheCallersTransactionARefusalUndoesOnlyItsOwnWrites)
{
    byOtherSession("update vardo_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 102");
    {
        db::Transaction transaction(Data_Base());
        schema::operaProgramacao(Data_Base(), 101, {}, [](schema::ProgramacaoTravada& p) { p.atualiza(kPausa); });
        // On 102 the description is written first; then kPausa finds 'C' instead of 'A' and
        // refuses, which takes the description back as well.
        EXPECT_THROW(schema::operaProgramacao(Data_Base(), 102, {},
                                              [](schema::ProgramacaoTravada& p) {
                                                  p.atualiza(kDescricao);
                                                  p.atualiza(kPausa);
                                              }),
                     schema::OperacaoRecusada);
        EXPECT_TRUE(Data_Base().inTransaction()) << "the caller decides";
        // stored does not see the uncommitted pause, so it still reads 'A' here and 'P' after the
        // commit below.
        EXPECT_EQ(stored(101, "situacao"), "A") << "nothing is committed before the caller commits";
        transaction.commit();
    }
    EXPECT_EQ(stored(101, "situacao"), "P");
    EXPECT_EQ(stored(102, "descricao"), "DESOSSA TRASEIRO EXPORTAÇÃO CHINA");
    EXPECT_EQ(stored(102, "situacao"), "C");
}
