#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "items/ItemFormHost.h"

TF_ProgramacaoOrdemProducaoDetalheItem::TF_ProgramacaoOrdemProducaoDetalheItem(ItemFormHost& host, QWidget* parent)
    : TF_DetailGrid5(parent), host(host)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem"));
    setWindowTitle(tr("Itens Ordem de Produção"));
}

TF_ProgramacaoOrdemProducaoDetalheItem::~TF_ProgramacaoOrdemProducaoDetalheItem() = default;

void TF_ProgramacaoOrdemProducaoDetalheItem::FormShow()
{
    TF_DetailGrid5::FormShow();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_GravaClick()
{
    TF_DetailGrid5::B_GravaClick();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
}
