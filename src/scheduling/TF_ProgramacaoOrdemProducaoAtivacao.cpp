// The industrialised grid's input ("Ent") and output ("Saí") boxes: switching
// a side of the ticked programmings on or off in their working-hour history.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "inputs/TF_ControleProducaoMotivo.h"
#include "scheduling/OpDestinoConsumo.h"
#include "schema/ProgramacaoTravada.h"
#include "session/DataModuleLibrary.h"

#include <QComboBox>
#include <QDateTime>
#include <QProgressDialog>

namespace {

// Switches the input or the output side of the ticked programmings when one of the two boxes is
// clicked. The click arrives in ativaLadoChanged, which reads the wanted value, puts the grid
// back, lets preparaAtivacao gather the ids and then walks through them one by one. Each change
// ends in ativaDesativa, which compares the history with the target inside
// schema::operaProgramacao. Refusals found before the walk change nothing, while one met during it
// leaves the programmings already switched as they are. The grid is reloaded afterwards, so its
// boxes come from the database again.
QString s(const char* text) { return QString::fromLatin1(text); }

// Sides of a programming as its history says they are now.
struct Lados {
    // W makes ativaLadoChanged pass the programming over; an empty text can mean that ladosAtivos
    // found no row.
    QString situacao;
    // 1 means active; the callers compare it directly with a target of 0 or 1.
    int entrada = 0;
    int saida = 0;
};

Lados ladosAtivos(db::Database& base, qlonglong id)
{
    // The cross join gives a row only if both the programming and lados_ativos have one. Without a
    // row the result is an empty situacao with both sides at 0, which the callers read as two
    // inactive sides.
    const db::Result r = base.exec(QStringList{s("select t.situacao, l.entrada, l.saida"),
                                               s("  from vardo_pcp.tabela_pcp t"),
                                               s("  cross join pkg_historico_horas_tabela_pcp.lados_ativos(t.id_tabela_pcp) l"),
                                               s(" where t.id_tabela_pcp = :id_tabela_pcp")},
                                   {{s("id_tabela_pcp"), id}});
    if (r.rowCount() == 0)
        return {};
    return {r.value(0, 0).toString(), r.value(0, 1).toInt(), r.value(0, 2).toInt()};
}

} // namespace

// True needs a row that has situacao C or carries a closing date; one of the two is enough. A
// number without a row gives false, and so does an exception, so false alone does not prove that
// the programming is open.
bool TF_ProgramacaoOrdemProducao::OPEncerrada(double vIdTabelaPCP)
{
    db::Database& base = Data_Base();
    try {
        // The query runs under its own savepoint, released once the result is in. An exception
        // leaves the block before the release, and the savepoint is destroyed before the handler
        // answers false.
        db::Savepoint ponto(base);
        const db::Result r = base.exec(s("select situacao, data_encerramento from vardo_pcp.tabela_pcp where id_tabela_pcp = :id_tabela_pcp"),
                                       {{s("id_tabela_pcp"), static_cast<qlonglong>(vIdTabelaPCP)}});
        ponto.release();
        return r.rowCount() > 0 && (r.value(0, 0).toString() == QLatin1String("C") || !r.value(0, 1).isNull());
    } catch (const std::exception&) {
        return false;
    }
}

void TF_ProgramacaoOrdemProducao::AtivaDesativaEntrada(qlonglong idTabelaPcp, double vValor, const QString& vMotivo)
{
    // Anything but zero counts as on, so 1 and 2.5 both become target 1. The last argument picks
    // the input side.
    ativaDesativa(idTabelaPcp, vValor != 0 ? 1 : 0, vMotivo, true);
}

void TF_ProgramacaoOrdemProducao::AtivaDesativaSaida(qlonglong idTabelaPcp, double vValor, const QString& vMotivo)
{
    ativaDesativa(idTabelaPcp, vValor != 0 ? 1 : 0, vMotivo, false);
}

// The suite's routine switches a side over, whatever its state: it is called
// only for a side that the locked row shows away from the target, so two
// planners activating the same side leave it active.
void TF_ProgramacaoOrdemProducao::ativaDesativa(qlonglong id, int alvo, const QString& motivo, bool entrada)
{
    db::Database& base = Data_Base();
    // The first lambda only reads the row and refuses by throwing; the second one writes.
    schema::operaProgramacao(
        base, id,
        [&](const schema::ProgramacaoTravada& p) {
            if (p.situacao() == QLatin1String("C") || p.encerrada())
                throw schema::OperacaoRecusada(tr("ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção ") + QString::number(id)
                                               + tr(" pois ela já foi encerrada. Por favor verifique."));
        },
        [&](schema::ProgramacaoTravada& p) {
            // "Tendal" takes its input and gives its output together.
            const bool tendal = p.value(s("origem")).toString() == QLatin1String("T");
            // Read again here, inside the operation, because the state that ativaLadoChanged saw
            // may have changed since. Both sides are compared with this one reading, taken before
            // either switch.
            const Lados lados = ladosAtivos(base, id);
            // Leaves a side alone that is already at the target, since the routine would move it
            // away. With target 1, entrada 1 and saida 0 on a T programming, the E call is skipped
            // and only S is switched.
            auto muda = [&](const char* tipo, int atual) {
                if (atual == alvo)
                    return;
                base.exec(s("select pkg_historico_horas_tabela_pcp.ativa_desativa(:p_id_tabela_pcp, :p_motivo_parada, :p_tipo)"),
                          {{s("p_id_tabela_pcp"), id}, {s("p_motivo_parada"), motivo}, {s("p_tipo"), s(tipo)}});
            };
            // An origin of T passes both conditions whichever box was clicked, with the input
            // handled before the output.
            if (entrada || tendal)
                muda("E", lados.entrada);
            if (!entrada || tendal) {
                // The link is made before the output is switched, and only for a real change from
                // inactive to active. An output that is already on, or one being turned off, does
                // not reach it.
                if (alvo == 1 && lados.saida != 1)
                    OpDestinoConsumo::vincula(base, p);
                muda("S", lados.saida);
            }
        });
}

void TF_ProgramacaoOrdemProducao::recusaAtivacao(const QString& texto)
{
    // This method never returns normally: it ends by throwing Abort, so callers need no return of
    // their own. The reload has to come before the throw, which skips everything after it.
    Dialogs::error(texto);
    reabreMainTable();
    expandeIndustrializados();
    throw Abort{};
}

// Checks the clicked row and the ticked ones against each other and returns the ids to switch,
// each once. A refusal leaves through the exception of recusaAtivacao, so a returned list is never
// empty. The caller must have cancelled the grid edit first, as the rows are expected to hold
// stored values and not the click.
QList<qlonglong> TF_ProgramacaoOrdemProducao::preparaAtivacao(const QString& coluna, int v, int record)
{
    auto valor = [&](int row, const char* f) { return MainTable->valueAt(row, MainTable->fieldIndex(s(f))); };
    if (valor(record, "liberado").toInt() == 0)
        recusaAtivacao(tr("Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!"));
    if (valor(record, "selecionado").toInt() != 1)
        recusaAtivacao(tr("Atenção! Está OP não esta selecionada. Por favor, verifique!"));
    // coluna is ativa_entrada or ativa_saida.
    const int armazenado = Data_Base()
                               .exec(s("select coalesce(%1, 0) from vardo_pcp.tabela_pcp where id_tabela_pcp = :id_tabela_pcp").arg(coluna),
                                     {{s("id_tabela_pcp"), valor(record, "id_tabela_pcp")}})
                               .value(0, 0)
                               .toInt();
    // The clicked row is the model for the others: its status comes from the grid, its side from
    // the database just above.
    const QString situacao = valor(record, "situacao_tabela_pcp").toString();
    QList<qlonglong> marcadas;
    int diferentes = 0;
    for (int row = 0; row < MainTable->recordCount(); ++row) {
        if (valor(row, "selecionado").toInt() != 1 || valor(row, "tabela_mae").toInt() != 0)
            continue;
        const qlonglong id = valor(row, "id_tabela_pcp").toLongLong();
        // A programming may stand on several rows but goes in once. A row with a closing date is
        // left out of the list, yet it still takes part in the comparison below.
        if (!marcadas.contains(id) && valor(row, "data_encerramento").toString().isEmpty())
            marcadas << id;
        // A ticked row counts as different when its status or its side departs from the clicked
        // row. If the clicked one is stored as 0 and another ticked one shows 1, diferentes
        // becomes 1 and the whole request is refused. The clicked row skips the side test, being
        // the model itself.
        if (valor(row, "situacao_tabela_pcp").toString() != situacao
            || (row != record && valor(row, coluna.toLatin1().constData()).toInt() != armazenado))
            ++diferentes;
    }
    // Still possible although the clicked row is ticked: it may be a mother order or already
    // closed.
    if (marcadas.isEmpty())
        recusaAtivacao(tr("Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!"));
    if (diferentes > 0) {
        const bool entrada = coluna == QLatin1String("ativa_entrada");
        // v is the wanted value, so 0 gives the texts about switching off and 1 those about
        // switching on.
        if (v == 0)
            recusaAtivacao(entrada ? tr("Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!")
                                   : tr("Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!"));
        recusaAtivacao(entrada ? tr("Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!")
                               : tr("Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!"));
    }
    return marcadas;
}

// Another programming of the line running on the same raw material of the same day.
QString TF_ProgramacaoOrdemProducao::opAtivaMesmaMateriaPrima(qlonglong id)
{
    // x is the programming asked about and t a different one on its line. t counts only with
    // origin P, an order for one of x's products on x's programmed day, a history entry begun but
    // not ended, and localiza_materia_prima_desossa set to 1 for its company.
    const db::Result r = Data_Base().exec(
        QStringList{
            s("select string_agg('O.P: ' || t.id_tabela_pcp || ' - ' || t.descricao || :materia_prima || p.descricao, ',' || chr(13)"),
            s("                  order by t.id_tabela_pcp)"),
            s("  from vardo_pcp.tabela_pcp x"),
            s("  join vardo_pcp.tabela_pcp t on t.id_linha_producao = x.id_linha_producao and t.id_tabela_pcp <> x.id_tabela_pcp"),
            s("  join vardo_pcp.parametros pa on pa.codigo_empresa = t.codigo_empresa and pa.localiza_materia_prima_desossa = 1"),
            s("  join vardo_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp"),
            s("  join vardo_ven.produto p on p.sequencial_produto = o.sequencial_produto"),
            s(" where x.id_tabela_pcp = :id_tabela_pcp"),
            s("   and t.origem = 'P'"),
            s("   and o.data::date = x.data_programacao::date"),
            s("   and o.sequencial_produto in (select m.sequencial_produto from vardo_pcp.ordem_producao m"),
            s("                                 where m.id_tabela_pcp = x.id_tabela_pcp)"),
            s("   and exists (select 1 from vardo_pcp.historico_horas_tabela_pcp h"),
            s("                where h.id_tabela_pcp = t.id_tabela_pcp and h.situacao in ('E', 'A')"),
            s("                  and h.data_inicio is not null and h.data_fim is null)")},
        {{s("id_tabela_pcp"), id}, {s("materia_prima"), tr(", Matéria-Prima: ")}});
    // An aggregate without group by yields one row even when nothing matches, and its null text
    // then turns into the empty string that means no conflict.
    return r.rowCount() > 0 ? r.value(0, 0).toString() : QString();
}

// When the process after the programming's last one weighs its input
// automatically, running programmings of that process must take its products
// as raw material, one programming each. The refusals; empty when it is so.
QStringList TF_ProgramacaoOrdemProducao::falhasProximoProcesso(qlonglong id)
{
    db::Database& base = Data_Base();
    // ultimo is the item process furthest along the line and np the one that comes next. With
    // processes at sequence 10, 20 and 30 and items in the first two, ultimo is at 20 and np at
    // 30. The row appears only if np has pesagem_entrada A.
    const db::Result proximo = base.exec(
        QStringList{s("select np.id_processo, p.descricao, t.data_programacao, t.id_linha_producao, ultimo.id_processo ultimo"),
                    s("  from vardo_pcp.tabela_pcp t"),
                    s("  join lateral (select lp.sequencia, lp.id_processo"),
                    s("                  from vardo_pcp.item_tabela_pcp i"),
                    s("                  join vardo_pcp.linha_producao_processo lp"),
                    s("                    on lp.id_linha_producao = t.id_linha_producao and lp.id_processo = i.id_processo"),
                    s("                 where i.id_tabela_pcp = t.id_tabela_pcp"),
                    s("                 order by lp.sequencia desc limit 1) ultimo on true"),
                    s("  join lateral (select lp.id_processo, lp.pesagem_entrada"),
                    s("                  from vardo_pcp.linha_producao_processo lp"),
                    s("                 where lp.id_linha_producao = t.id_linha_producao and lp.sequencia > ultimo.sequencia"),
                    s("                 order by lp.sequencia limit 1) np on true"),
                    s("  join vardo_pcp.processo p on p.id_processo = np.id_processo"),
                    s(" where t.id_tabela_pcp = :id_tabela_pcp and np.pesagem_entrada = 'A'")},
        {{s("id_tabela_pcp"), id}});
    // No row means no next process, or one without that setting, so there is nothing to demand.
    if (proximo.rowCount() == 0)
        return {};
    const QString processo = proximo.value(0, s("descricao")).toString();
    const QDateTime data = proximo.value(0, s("data_programacao")).toDateTime();
    // Counts the running programmings of the next process on this line, dated the same day or
    // later. Product 0 switches the product filter off. The distinct keeps a programming with
    // several matching orders at one, and left cuts the list for the message at 100 characters.
    auto materiaPrima = [&](const QVariant& produto) {
        return base.exec(QStringList{s("select count(distinct t.id_tabela_pcp) qtde_op,"),
                                     s("       left(string_agg(distinct 'OP ' || t.id_tabela_pcp, ', '), 100) descricao_ops"),
                                     s("  from vardo_pcp.tabela_pcp t"),
                                     s("  join vardo_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp"),
                                     s(" where t.id_linha_producao = :id_linha_producao and o.id_processo = :id_processo"),
                                     s("   and t.data_programacao::date >= :data_programacao::date"),
                                     s("   and (:sequencial_produto = 0 or o.sequencial_produto = :sequencial_produto)"),
                                     s("   and exists (select 1 from vardo_pcp.historico_horas_tabela_pcp h"),
                                     s("                where h.id_tabela_pcp = t.id_tabela_pcp and h.situacao in ('A', 'E')"),
                                     s("                  and h.data_inicio is not null and h.data_fim is null)")},
                         {{s("id_linha_producao"), proximo.value(0, s("id_linha_producao"))},
                          {s("id_processo"), proximo.value(0, s("id_processo"))},
                          {s("data_programacao"), data},
                          {s("sequencial_produto"), produto}});
    };
    // Asked first for any product: if nothing runs there, a single message says so and the
    // products are not looked at.
    if (materiaPrima(0).value(0, 0).toInt() == 0)
        return {tr("Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: ") + processo
                + tr(" com a data de Programação maior ou igual: ") + data.toString(s("dd/MM/yyyy")) + s("!")};
    QStringList falhas;
    // Only the items of the last process are looked at, since their output is what the next one
    // takes in.
    const db::Result itens = base.exec(
        QStringList{s("select distinct i.sequencial_produto, p.codigo_produto || ' - ' || p.descricao descricao_produto"),
                    s("  from vardo_pcp.item_tabela_pcp i"),
                    s("  join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
                    s(" where i.id_tabela_pcp = :id_tabela_pcp and i.id_processo = :id_processo"),
                    s(" order by 1")},
        {{s("id_tabela_pcp"), id}, {s("id_processo"), proximo.value(0, s("ultimo"))}});
    // Exactly one running programming passes. A count of 0 and a count of 2 or more each add their
    // own message, and the loop goes on, so the list names every failing product.
    for (int row = 0; row < itens.rowCount(); ++row) {
        const db::Result mp = materiaPrima(itens.value(row, 0));
        const QString produto = itens.value(row, 1).toString();
        if (mp.value(0, 0).toInt() == 0)
            falhas << tr("Atenção! A Produção de ") + produto + tr(" gera consumo automático no processo de ") + processo
                          + tr(", não foi localizado este produto cadastrado como Matéria-Prima!");
        else if (mp.value(0, 0).toInt() > 1)
            falhas << tr("Atenção! A Produção de ") + produto + tr(" gera consumo automático no processo de ") + processo
                          + tr(", e foram localizados mais de uma O.P ativa (") + mp.value(0, 1).toString() + s(")!");
    }
    return falhas;
}

void TF_ProgramacaoOrdemProducao::ativaEntradaChanged(int record) { ativaLadoChanged(true, record); }

void TF_ProgramacaoOrdemProducao::ativaSaidaChanged(int record) { ativaLadoChanged(false, record); }

void TF_ProgramacaoOrdemProducao::ativaLadoChanged(bool entrada, int record)
{
    const QString coluna = entrada ? s("ativa_entrada") : s("ativa_saida");
    // Read before cancel, which drops the clicked value; afterwards the field gives the stored one
    // again.
    const int v = MainTable->valueAt(record, MainTable->fieldIndex(coluna)).toInt() != 0 ? 1 : 0;
    // The box shows what is stored until the operation has run.
    MainTable->cancel();
    // Kept so that the same programming can be found again after the reload.
    const qlonglong atual = MainTable->valueAt(record, MainTable->fieldIndex(s("id_tabela_pcp"))).toLongLong();
    // Throws on refusal, so from here on the list holds at least one id.
    const QList<qlonglong> marcadas = preparaAtivacao(coluna, v, record);

    db::Database& base = Data_Base();
    // Only switching outputs on depends on the next process. The whole list is tested before the
    // first change, so a failure in the third programming leaves the first two untouched. The
    // first programming that fails ends the search, after its messages have been shown.
    if (!entrada && v == 1)
        for (qlonglong id : marcadas)
            if (const QStringList falhas = falhasProximoProcesso(id); !falhas.isEmpty()) {
                for (const QString& falha : falhas)
                    Dialogs::error(falha);
                reabreMainTable();
                expandeIndustrializados();
                MainTable->locate(s("id_tabela_pcp;tabela_mae"), {atual, 0});
                return;
            }
    QString motivo;
    QStringList recusadas;
    int feitas = 0;
    {
        // The inner block destroys the progress window before the grid is reloaded and the closing
        // message shown.
        QProgressDialog progresso(tr("Ativando e desativando as Ordens de Produção..."), tr("Cancelar"), 0,
                                  static_cast<int>(marcadas.size()), this);
        // A modal progress dialog handles events inside setValue, which lets a click on Cancelar
        // reach wasCanceled while this loop is running.
        progresso.setWindowModality(Qt::WindowModal);
        progresso.setMinimumDuration(500);
        // Cancelling takes effect between two programmings; those already switched stay switched.
        for (int i = 0; i < marcadas.size() && !progresso.wasCanceled(); ++i) {
            progresso.setValue(i);
            const qlonglong id = marcadas[i];
            const Lados lados = ladosAtivos(base, id);
            if (lados.situacao == QLatin1String("W"))
                continue; // awaiting approval
            const int ativo = entrada ? lados.entrada : lados.saida;
            const int outroLado = entrada ? lados.saida : lados.entrada;
            if (ativo == v)
                continue; // already where it should be
            // A reason is asked for only when the change would leave both sides inactive. With
            // entrada 1 and saida 1, switching the input off asks nothing; with saida 0 it does.
            // The answer serves the following programmings too, and leaving the dialog without
            // confirming ends the walk.
            if (v == 0 && outroLado != 1 && motivo.isEmpty()) {
                TF_ControleProducaoMotivo dialogo(this);
                showModal(&dialogo);
                if (!dialogo.Confirma)
                    break;
                motivo = dialogo.ComboBox1->currentText();
            }
            if (v == 1 && entrada) {
                // A conflict ends the walk instead of skipping one programming, so the later ids
                // are not tried.
                const QString conflito = opAtivaMesmaMateriaPrima(id);
                if (!conflito.isEmpty()) {
                    Dialogs::warning(tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ") + s("\r") + conflito);
                    break;
                }
            }
            if (v == 1 && !entrada) {
                const QString abertas = base.exec(s("select pkg_tabela_pcp.op_abertas(:p_id_tabela_pcp, :p_id_linha_producao) retorno"),
                                                  {{s("p_id_tabela_pcp"), id}, {s("p_id_linha_producao"), linhaSelecionada()}})
                                            .value(0, 0)
                                            .toString();
                // An empty answer means that no open programming stands in the way; otherwise the
                // returned text goes into the message and the walk ends.
                if (!abertas.isEmpty()) {
                    Dialogs::error(tr("Não é possível ativar a OP pois existem OPs não finalizadas: ") + abertas + s("."));
                    break;
                }
            }
            try {
                if (entrada)
                    AtivaDesativaEntrada(id, v, motivo);
                else
                    AtivaDesativaSaida(id, v, motivo);
                // Reached only if the call above did not throw, so programmings passed over
                // earlier do not count as done.
                ++feitas;
            } catch (const AppError& e) {
                // An output that cannot be activated stops the whole activation.
                if (!entrada && v == 1) {
                    Dialogs::error(e.message());
                    break;
                }
                // A failed input, or a failed deactivation of either side, is noted here and the
                // walk goes on to the next programming.
                recusadas << QString::number(id) + s(": ") + e.message();
            }
        }
        progresso.setValue(static_cast<int>(marcadas.size()));
    }

    // The boxes show what is stored now, also for the rows that were not changed.
    reabreMainTable();
    expandeIndustrializados();
    // The 0 for tabela_mae makes the search match the row of a programming, not that of a mother
    // order.
    MainTable->locate(s("id_tabela_pcp;tabela_mae"), {atual, 0});
    // The total is the length of the list, including programmings passed over. With 5 ids, 1
    // awaiting approval, 1 refused and 3 switched, the text says 3 of 5 and names just the refused
    // one.
    if (!recusadas.isEmpty())
        Dialogs::error(tr("Ordens de Produção alteradas: %1 de %2.").arg(feitas).arg(marcadas.size()) + s("\n") + tr("Não realizadas:")
                       + s("\n") + recusadas.join(s("\n")));
}
