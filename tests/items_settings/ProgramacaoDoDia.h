#pragma once
#include "ItemFormFixture.h"

#include "TestCluster.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include <QTabWidget>

class ItemSettingsTest : public ItemFormTest {
protected:
    // A programming of the line; dated today (listed on the tab of programmed
    // days) when `datada`, else a generic one.
    qlonglong programacao(qlonglong idLinhaProducao, bool datada = false)
    {
        const qlonglong id = novaProgramacao(idLinhaProducao);
        if (datada) {
            dados(QStringLiteral("update vardo_pcp.tabela_pcp set data_programacao = current_date where id_tabela_pcp = %1")
                      .arg(id));
            screen->PageControl1->setCurrentWidget(screen->TabProgramada);
            screen->B_LocalizaClick();
            settle();
            locate(id);
        }
        return id;
    }

    // An item of the programming stored with the given column values.
    qlonglong novoItem(qlonglong sequencialProduto, const QString& colunas = {})
    {
        const qlonglong id = itemGravado(idTabelaPcp, sequencialProduto);
        if (!colunas.isEmpty()) {
            dados(QStringLiteral("update vardo_pcp.item_tabela_pcp set %1 where id_item_tabela_pcp = %2").arg(colunas).arg(id));
            host->abre(idTabelaPcp, idLinha);
        }
        return id;
    }

    // Test data of any schema, written as the superuser.
    void dados(const QString& sql) { TestCluster::superuserExec(dbName, sql); }
};
