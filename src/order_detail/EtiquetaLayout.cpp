/*
 * Turns a stored label layout into text lines for one product by running the layout's own query up
 * to twice in a read-only transaction. The first run fetches the raw row, whose column names and
 * type OIDs decide how each field is written. The second lets PostgreSQL format those columns with
 * the layout's masks. Formatted and constant fields are then fitted to their widths and joined in
 * the order given, so the caller must pass the fields already grouped by record.
 */
#include "order_detail/EtiquetaLayout.h"

#include "core/Errors.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/NamedParams.h"
#include "db/NumberMask.h"
#include "db/PgValue.h"
#include "db/Result.h"
#include "db/Transaction.h"
#include "framework/SqlClauses.h"

#include <QCoreApplication>

namespace EtiquetaLayout {
namespace {

const QString kParametro = QStringLiteral("codigo_produto");

enum class Tipo { Numero, Data, Texto, Outro };

// The numbers are PostgreSQL's fixed OIDs of built-in types. A type not listed, boolean for one,
// becomes Outro and its field is left off the label.
Tipo tipoDaColuna(Oid oid)
{
    switch (oid) {
    case 20: case 21: case 23: case 700: case 701: case 1700: return Tipo::Numero;
    case 1082: case 1083: case 1114: case 1184: case 1266: return Tipo::Data;
    case 18: case 19: case 25: case 1042: case 1043: return Tipo::Texto;
    default: return Tipo::Outro;
    }
}

// What one field puts on its line.
struct Saida {
    int registro = 0;
    int tamanho = 0;
    int coluna = -1;       // column of the formatting statement; -1: the constant
    QString constante;
    bool trocaSeparadores = false;
};

QString trocaSeparadores(QString s)
{
    // One pass decides each character once, so a swapped comma is not swapped back: 1,234.50
    // becomes 1.234,50.
    for (QChar& c : s)
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    return s;
}

bool branco(QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; }

// Cut or padded with blanks to the width; control characters would break the
// printer's lines, so they print as blanks.
QString ajusta(QString valor, int tamanho)
{
    for (QChar& c : valor)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    // With width 4, "abcdef" gives "abcd" and "ab" gives "ab" plus two blanks.
    return valor.left(tamanho).leftJustified(tamanho, u' ');
}

// Trims both ends of a finished line, so padding between fields survives but leading blank fields
// shift the rest left. A line of blanks becomes empty, yet still counts as a line.
QString aparada(const QString& linha)
{
    qsizetype inicio = 0, fim = linha.size();
    while (inicio < fim && branco(linha[inicio]))
        ++inicio;
    while (fim > inicio && branco(linha[fim - 1]))
        --fim;
    return linha.mid(inicio, fim - inicio);
}

int tamanhoValido(const QVariant& tamanho)
{
    bool ok = false;
    const double t = tamanho.toDouble(&ok);
    // Only whole widths from 1 to kTamanhoMaximo pass: 12 is accepted, while 12.5, 0, 1001 and
    // text that is no number raise Formato.
    if (!ok || t != static_cast<int>(t) || t < 1 || t > kTamanhoMaximo)
        throw Falha{Falha::Formato};
    return static_cast<int>(t);
}

} // namespace

QStringList linhas(db::Database& db, const QString& sqlLayout, const QList<Campo>& campos, const QString& codigoProduto)
{
    if (db::paramNames(sqlLayout) != QStringList{kParametro.toUpper()})
        throw Falha{Falha::Parametros};
    // The layout's statement is data: it runs where it can change nothing.
    if (db.inTransaction())
        throw AppError(QCoreApplication::translate("EtiquetaLayout",
                                                   "A etiqueta não pode ser impressa com uma gravação em andamento."));
    db::Transaction leitura(db);
    // PostgreSQL accepts the isolation level only before the transaction's first query. Repeatable
    // read makes both runs of the layout see the same snapshot.
    db.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    db.exec(QStringLiteral("SET LOCAL statement_timeout = 5000"));
    // The line breaks around the layout's text keep a trailing "--" comment in it from swallowing
    // the closing parenthesis.
    const QString origem = QStringLiteral(" FROM (\n") + sqlLayout + QStringLiteral("\n) AS layout LIMIT 1");
    db::Params params{{kParametro, QVariant::fromValue(db::TypedText{codigoProduto})}};

    db::Result layout;
    try {
        layout = db.exec(QStringLiteral("SELECT *") + origem, params);
    } catch (const db::DbError&) {
        throw Falha{Falha::Parametros};
    }
    if (layout.rowCount() == 0)
        return {};

    QStringList expressoes;
    QList<Saida> saidas;
    for (const Campo& campo : campos) {
        Saida s;
        s.registro = campo.registro;
        s.tamanho = tamanhoValido(campo.tamanho);
        if (!campo.valor) {
            s.constante = campo.conteudo;
            saidas << s;
            continue;
        }
        const int coluna = layout.columnIndex(campo.conteudo.trimmed());
        if (coluna < 0)
            throw Falha{Falha::Formato};
        const QString nome = QStringLiteral("layout.") + SqlClauses::quoted(layout.columnName(coluna));
        // Numbered by position among the formatted columns, so each mask has its own parameter. A
        // number, a text and a date use mascara1, none and mascara3.
        const QString mascara = QStringLiteral("mascara%1").arg(expressoes.size() + 1);
        QString expressao;
        switch (tipoDaColuna(layout.columnOid(coluna))) {
        case Tipo::Numero:
            if (campo.formato.isEmpty()) {
                // The cast writes a decimal point, so the separators are swapped afterwards: 12.5
                // prints as 12,5.
                expressao = nome + QStringLiteral("::text");
                s.trocaSeparadores = true;
            } else {
                const db::NumberMask m = db::numberMask(campo.formato);
                if (!m.valid)
                    throw Falha{Falha::Formato};
                // to_char keeps a leading blank for the sign, which btrim removes.
                expressao = QStringLiteral("btrim(to_char(%1, :%2))").arg(nome, mascara);
                params.set(mascara, m.toChar);
                s.trocaSeparadores = m.swapSeparators;
            }
            break;
        case Tipo::Data:
            expressao = QStringLiteral("to_char(%1, :%2)").arg(nome, mascara);
            params.set(mascara, campo.formato.isEmpty() ? QStringLiteral("DD/MM/YYYY") : campo.formato);
            break;
        case Tipo::Texto: expressao = nome + QStringLiteral("::text"); break;
        // This continues the field loop, so no Saida is added. A record whose fields are all left
        // out gives no line.
        case Tipo::Outro: continue; // a value it cannot print leaves the field out
        }
        s.coluna = static_cast<int>(expressoes.size());
        expressoes << expressao + QStringLiteral(" AS c%1").arg(s.coluna + 1);
        saidas << s;
    }

    db::Result formatado;
    if (!expressoes.isEmpty()) {
        try {
            formatado = db.exec(QStringLiteral("SELECT ") + expressoes.join(QStringLiteral(",\n       ")) + origem, params);
        } catch (const db::DbError&) {
            throw Falha{Falha::Formato};
        }
        if (formatado.rowCount() == 0)
            return {};
    }

    QStringList resultado;
    QString linha;
    for (qsizetype i = 0; i < saidas.size(); ++i) {
        const Saida& s = saidas[i];
        // Compared with the previous kept field, since a change of record closes the line.
        if (i > 0 && s.registro != saidas[i - 1].registro) {
            resultado << aparada(linha);
            linha.clear();
        }
        QString valor = s.coluna < 0 ? s.constante : formatado.value(0, s.coluna).toString();
        if (s.trocaSeparadores)
            valor = trocaSeparadores(valor);
        linha += ajusta(valor, s.tamanho);
    }
    // The loop closes a line only when the next record starts, so the last one is added here.
    if (!saidas.isEmpty())
        resultado << aparada(linha);
    return resultado;
}

} // namespace EtiquetaLayout
