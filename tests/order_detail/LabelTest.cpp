/*
 * Prints product labels from the order detail form and compares the bytes that reach the printer
 * with the expected ones. The first fixture puts a small script named lp ahead on the PATH, and
 * print selects grid rows and presses the button, after which args and file give back what the
 * script recorded for the nth call. Layouts are written to the database by layout, so one open
 * form can be tried against many of them. A second fixture reuses these helpers with the real lp
 * and a private CUPS daemon, where job reads what arrived at the device.
 */
#include "OrderDetailFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "session/InstallationSettings.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;

// The place marker takes the layout's number, 50 in these tests.
const QString kInativo = QStringLiteral("O Layout (%1) encontra-se inativo! Por favor, verifique! ");
const QString kParametros =
    QStringLiteral("O Layout informado não possui os parametros necessários para este processo. Por favor verifique.");
const QString kFormato = QStringLiteral("Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : TESTE'!'");

// One field of a test layout: record order, 'V' or 'C', mask, width, content.
struct Campo {
    // Record 1 or 2 becomes the first or second line of the label, stored under the ids 51 and 52.
    int registro;
    const char* tipo;
    const char* formato;
    int tamanho;
    // For type 'V' this is the name of a column of the layout's statement, for 'C' the text to
    // print.
    QString conteudo;
};

// A file that cannot be opened reads as empty, so an empty result alone does not tell whether
// something was sent. The tests ask sends for that.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Labels go to a stand-in `lp` first on the PATH, which records its arguments
// and the bytes of the file it was given.
class Labels : public OrderDetailTest {
protected:
    void SetUp() override
    {
        OrderDetailTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QFile lp(dir.filePath("lp"));
        ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
        // The call number n is the count of args files plus one. The empty loop leaves the last
        // argument in f, the file to print, which is copied at once because the program deletes it
        // after sending. Recording comes before the check for falha, so a failed call still counts
        // as a send. For queue etiquetas the first reply is "request id is etiquetas-1 (1
        // file(s))".
        lp.write(QStringLiteral("#!/bin/sh\n"
                                "d='%1'\n"
                                "n=$(ls \"$d\"/args* 2>/dev/null | wc -l); n=$((n + 1))\n"
                                "printf '%s\\n' \"$@\" > \"$d/args$n\"\n"
                                "for f; do :; done\n"
                                "cat \"$f\" > \"$d/file$n\"\n"
                                "if [ -f \"$d/falha\" ]; then echo 'lp: The printer or class does not exist.' >&2; exit 1; fi\n"
                                "echo \"request id is $2-$n (1 file(s))\"\n")
                     .arg(dir.path())
                     .toUtf8());
        lp.close();
        // Without the execute permission the PATH lookup would pass over the script and find an lp
        // installed on the machine.
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old value is kept for TearDown, and RealPrinter uses it to reach the installed lp
        // again.
        path = qgetenv("PATH");
        qputenv("PATH", dir.path().toUtf8() + ':' + path);
        setPrinter(QStringLiteral("etiquetas"));
        InstallationSettings::useFile(dir.filePath("programacao_producao.ini"));
    }
    void TearDown() override
    {
        // Settings file and PATH are global to the process, so both are put back or the next test
        // would print through a script in a deleted folder.
        InstallationSettings::useFile({});
        qputenv("PATH", path);
        OrderDetailTest::TearDown();
    }

    // Opening for writing truncates the file, so each call replaces the former setting. A null
    // queue leaves the file empty, which is the case of a printer that was never configured.
    void setPrinter(const QString& queue)
    {
        QFile ini(dir.filePath("programacao_producao.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        if (!queue.isNull())
            ini.write("[Etiqueta]\nImpressora=" + queue.toUtf8() + "\n");
    }
    int sends() const { return QDir(dir.path()).entryList({"args*"}).size(); }
    QStringList args(int n) const
    {
        // The script writes one argument per line, and skipping empty parts removes the piece
        // after the last line break. An empty argument would vanish too, and the count checked by
        // the test would then be short.
        return QString::fromUtf8(read(dir.filePath(QStringLiteral("args%1").arg(n)))).split(u'\n', Qt::SkipEmptyParts);
    }
    QByteArray file(int n) const { return read(dir.filePath(QStringLiteral("file%1").arg(n))); }
    // Removing the args files also restarts the script's numbering, so the next label is number 1
    // again.
    void clearSends()
    {
        for (const QString& f : QDir(dir.path()).entryList({"args*", "file*"}))
            QFile::remove(dir.filePath(f));
    }

    // Makes layout 50 the company's label layout.
    void layout(const QString& sql, const QList<Campo>& campos, int ativo = 1)
    {
        // Layout 50 is deleted first so that a test can define it repeatedly. Dollar quoting lets
        // the statement carry its own single quotes, as in 'ABCDEFGHIJ', without doubling them.
        QString script = QStringLiteral("delete from vardo_ven.layout_exp where id_layout_exp = 50;"
                                        "insert into vardo_ven.layout_exp (id_layout_exp, descricao, codigo_empresa, ativo, sql)"
                                        " values (50, 'TESTE', 1, %1, $q$%2$q$);"
                                        "insert into vardo_ven.layout_exp_registro values (51, 50, 1, 'A'), (52, 50, 2, 'B');"
                                        "update vardo_pcp.parametros set id_layout_exp = 50 where codigo_empresa = 1;")
                             .arg(ativo)
                             .arg(sql);
        // Ids start at 51 and the same number fills the third column, so the fields keep the order
        // of the list. The content is substituted last, which keeps a percent sign with a digit
        // inside it from being taken for a place marker.
        int id = 50;
        for (const Campo& c : campos)
            script += QStringLiteral("insert into vardo_ven.layout_exp_campo values (%1, %2, %1, '%3', %4, %5, $q$%6$q$, 'X');")
                          .arg(++id)
                          .arg(50 + c.registro)
                          .arg(QString::fromLatin1(c.tipo))
                          .arg(c.formato ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.formato)) : QStringLiteral("null"))
                          .arg(c.tamanho)
                          .arg(c.conteudo);
        // The closing select gives scalar a value to return for a script that otherwise yields
        // none.
        scalar(script + QStringLiteral("select 1"));
    }

    // Selects rows of the products grid, in this order, and prints their labels.
    void print(Form& f, const QList<int>& records)
    {
        // The tab has to be on screen before the clicks, since the positions come from the visible
        // cells. A click with Ctrl toggles a row, so the selection is cleared first or an already
        // selected row would drop out. The order of the clicks is the order in which the labels
        // are expected.
        widgets::DBGrid* g = f.cxGrid1DBBandedTableView1;
        f.PageControl1->setCurrentWidget(f.TabItens);
        settle();
        g->clearSelection();
        for (int record : records)
            QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              g->view()->visualRect(g->gridModel()->index(g->gridModel()->rowOfRecord(record, true),
                                                                         g->indexOf(g->columnByField("codigo_produto"))))
                                  .center());
        f.b_imprime_etiqueta->click();
        settle();
    }
    QString code(Form& f, int record)
    {
        // Reads the code from the given record directly, without moving the form's cursor.
        db::DataSet* q = f.Q_ItemTabelaPCP();
        return q->valueAt(record, q->fieldIndex("codigo_produto")).toString();
    }

    // The demo layout's label: "PRD:" + code (8) + description (40); "PESO:" + net weight
    // '9990D000' (10) + date (10); Windows-1252, CR LF.
    QByteArray demoLabel(const QString& produto)
    {
        // The expected text is built from the product table and not from the layout, so a mistake
        // in the layout's evaluation cannot hide in both.
        const QString descricao = scalar("select descricao from vardo_ven.produto where codigo_produto = '" + produto + "'");
        const double peso = scalar("select peso_liquido from vardo_ven.produto where codigo_produto = '" + produto + "'").toDouble();
        const QString hoje = scalar("select to_char(localtimestamp, 'DD/MM/YYYY')");
        // Both parts are cut or padded to their widths, then the blanks at the end of the line are
        // dropped: code 4002 gives "PRD:4002", four blanks and the description without its
        // padding.
        const QString linha1 = (QStringLiteral("PRD:") + produto.leftJustified(8, u' ', true) + descricao.leftJustified(40, u' ', true)).trimmed();
        // A weight of 0.5 becomes "0.500", then "0,500", and is padded with five blanks to 10
        // characters before the date follows.
        const QString linha2 = QStringLiteral("PESO:") + QString::number(peso, 'f', 3).replace('.', ',').leftJustified(10) + hoje;
        // Latin-1 and Windows-1252 agree on the accented letters of Portuguese, so this conversion
        // gives the bytes of the code page the label uses.
        return (linha1 + "\r\n" + linha2 + "\r\n").toLatin1();
    }

    QTemporaryDir dir;
    QByteArray path;
};

TEST_F(Labels, ThreeProductsAreSentOneByOneInSelectionOrderWithTheirLinesInTheCodePage)
{
    alter(112, [&](Form& f) {
        ASSERT_EQ(f.Q_ItemTabelaPCP()->recordCount(), 3);
        // The rows are picked out of grid order on purpose: printing in grid order would give 0,
        // 1, 2 and fail the comparison below.
        print(f, {2, 0, 1});
        EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
        ASSERT_EQ(sends(), 3);
        int n = 0;
        for (int record : {2, 0, 1}) {
            ++n;
            const QString produto = code(f, record);
            const QStringList a = args(n);
            // Seven fixed arguments and the file's path make eight. The "--" ends the options, so
            // the path cannot be read as one.
            ASSERT_EQ(a.size(), 8);
            EXPECT_EQ(a.mid(0, 7), QStringList({"-d", "etiquetas", "-o", "raw", "-t", "produto", "--"}));
            EXPECT_TRUE(a[7].endsWith("/produto.txt"));
            // The file is already gone at this point, which is why its content is compared through
            // the copy made by the script.
            EXPECT_FALSE(QFile::exists(a[7])) << "the file is removed once sent";
            EXPECT_EQ(file(n), demoLabel(produto)) << "label " << n;
        }
    });
}

TEST_F(Labels, CtrlIOnTheProductsGridPrintsTheLabelOfTheSelectedRow)
{
    alter(112, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabItens);
        settle();
        widgets::DBGrid* g = f.cxGrid1DBBandedTableView1;
        // A plain click selects just this row and gives the grid the focus the shortcut needs.
        // Record 1 is used so that a label for the first row would be noticed.
        QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          g->view()->visualRect(g->gridModel()->index(g->gridModel()->rowOfRecord(1, true),
                                                                     g->indexOf(g->columnByField("codigo_produto"))))
                              .center());
        QTest::keyClick(g->view(), Qt::Key_I, Qt::ControlModifier);
        settle();
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
        ASSERT_EQ(sends(), 1);
        EXPECT_TRUE(file(1).startsWith(("PRD:" + code(f, 1)).toLatin1()));
    });
}

TEST_F(Labels, LayoutFieldsAndFaults)
{
    // Returns a single row with one column for each kind of value. The condition on
    // :codigo_produto supplies the one parameter a layout must have and is true for any real
    // product code.
    const QString uma = QStringLiteral("select 1234.5::numeric valor, 1234567.891::float8 grande, null::text nada, "
                                       "'ABCDEFGHIJ'::varchar texto, date '2026-03-07' dia, true logico "
                                       "where :codigo_produto is not null");
    struct Caso {
        const char* nome;
        QString sql;
        QList<Campo> campos;
        QString mensagem;      // empty: printed
        QByteArray impresso;   // the file's bytes
        int ativo = 1;
    };
    // In the first case 1234.5 under 9990D00 gives "1234,50" padded to 8, 1234567.891 gives
    // "1.234.567,9" padded to 14, and the text is cut to "ABCD". A mask with a plain point keeps
    // it, and the blank left at the end of the line is dropped. In the second, the null fills five
    // blanks, while "ok" follows the constant directly: the boolean adds nothing, not even its
    // width of 3.
    const QList<Caso> casos = {
        {"numbers with D and G print Brazilian separators; texts are cut; names ignore case", uma,
         {{1, "V", "9990D00", 8, "VALOR"}, {1, "V", "9G999G990D0", 14, "Grande"}, {1, "C", nullptr, 1, "|"},
          {1, "V", nullptr, 4, "texto"}, {2, "V", "DD/MM/YYYY", 10, "dia"}, {2, "V", "FM9990.00", 8, "valor"}},
         {}, "1234,50 1.234.567,9   |ABCD\r\n07/03/20261234.50\r\n"},
        {"a null value keeps its width; a constant with quotes prints as it is", uma,
         {{1, "C", nullptr, 1, "["}, {1, "V", nullptr, 5, "nada"}, {1, "C", nullptr, 1, "]"},
          {2, "C", nullptr, 14, "D'Ávila \"5\" 'x"}, {2, "V", nullptr, 3, "logico"}, {2, "C", nullptr, 2, "ok"}},
         {}, "[     ]\r\nD'\xC1vila \"5\" 'xok\r\n"},
        {"no row: nothing printed", uma + " and false", {{1, "V", nullptr, 4, "texto"}}, {}, {}},
        {"inactive layout", uma, {{1, "V", nullptr, 4, "texto"}}, kInativo.arg(50), {}, 0},
        {"an extra parameter", uma + " and :outro = 1", {{1, "V", nullptr, 4, "texto"}}, kParametros, {}},
        {"no parameter", "select 1 a", {{1, "V", nullptr, 4, "a"}}, kParametros, {}},
        {"nextval fails read-only",
         "select nextval('vardo_pcp.sq_tabela_pcp_rem_benef') a where :codigo_produto is not null",
         {{1, "V", nullptr, 4, "a"}}, kParametros, {}},
        {"an update is no sub-select",
         "update vardo_ven.produto set descricao = 'X' where codigo_produto = :codigo_produto returning descricao",
         {{1, "V", nullptr, 4, "descricao"}}, kParametros, {}},
        {"a column the statement lacks", uma, {{1, "V", nullptr, 4, "valor\" from x; --"}}, kFormato, {}},
        {"a width that is no positive number", uma, {{1, "V", nullptr, 0, "texto"}}, kFormato, {}},
        {"a mask that is not a number mask", uma, {{1, "V", "9990D00') from pg_user --", 8, "valor"}}, kFormato, {}},
    };
    const QString descricoes = scalar("select string_agg(descricao, ',' order by sequencial_produto) from vardo_ven.produto");
    // PostgreSQL does not take back nextval on a rollback, so an unchanged last_value shows that
    // the call was refused and not merely undone.
    const QString sequencia = scalar("select last_value from vardo_pcp.sq_tabela_pcp_rem_benef");
    alter(112, [&](Form& f) {
        // The cases share one open form, so each print has to pick up the layout as it stands in
        // the database at that moment.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            layout(c.sql, c.campos, c.ativo);
            clearSends();
            dialogs->shown.clear();
            print(f, {0});
            if (c.mensagem.isEmpty())
                EXPECT_TRUE(dialogs->texts().isEmpty()) << dialogs->texts().join('\n').toStdString();
            else
                EXPECT_EQ(dialogs->texts(), QStringList{c.mensagem});
            EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
            // A refused layout and a statement without rows both leave the expected bytes empty,
            // and then lp must not be called at all.
            EXPECT_EQ(sends(), c.impresso.isEmpty() ? 0 : 1);
            if (!c.impresso.isEmpty()) {
                EXPECT_EQ(file(1), c.impresso);
            }
        }
    });
    EXPECT_EQ(scalar("select string_agg(descricao, ',' order by sequencial_produto) from vardo_ven.produto"), descricoes);
    EXPECT_EQ(scalar("select last_value from vardo_pcp.sq_tabela_pcp_rem_benef"), sequencia);
}

TEST_F(Labels, WithoutAPrinterSettingOrWhenLpFailsTheUserIsToldAndTheRestIsNotPrinted)
{
    alter(112, [&](Form& f) {
        setPrinter(QString());
        // Two rows are selected but a single error is expected, so the missing setting ends the
        // whole run and is not reported once per label.
        print(f, {0, 1});
        EXPECT_EQ(sends(), 0);
        ASSERT_EQ(errorsShown.size(), 1);
        EXPECT_TRUE(errorsShown[0].startsWith("Impressora de etiquetas não configurada.")) << errorsShown[0].toStdString();

        setPrinter(QStringLiteral("fila com espaço"));
        errorsShown.clear();
        print(f, {0});
        EXPECT_EQ(sends(), 0);
        ASSERT_EQ(errorsShown.size(), 1);
        EXPECT_TRUE(errorsShown[0].startsWith("Impressora de etiquetas inválida")) << errorsShown[0].toStdString();

        setPrinter(QStringLiteral("etiquetas"));
        // An empty file is enough, as the script only tests whether it exists. From here on it
        // reports an error and exits with 1.
        QFile(dir.filePath("falha")).open(QIODevice::WriteOnly);
        errorsShown.clear();
        print(f, {0, 1});
        EXPECT_EQ(sends(), 1) << "the second label is not sent after the first failed";
        ASSERT_EQ(errorsShown.size(), 1);
        // The user sees the queue's name followed by what lp wrote to its error output.
        EXPECT_EQ(errorsShown[0], "Não foi possível enviar a etiqueta para a impressora etiquetas: "
                                  "lp: The printer or class does not exist.");
    });
}

// The real lp and a private CUPS daemon (its own configuration folder and Unix
// socket) with one raw queue whose device is a capturing backend of the test.
class RealPrinter : public Labels {
protected:
    void SetUp() override
    {
        // The base set-up comes first for the form, the settings file and the queue name. Its PATH
        // is then replaced, which takes its script out of use.
        Labels::SetUp();
        qputenv("PATH", path); // the real lp
        // The daemon and lpadmin usually live in system folders that are not on an ordinary user's
        // PATH.
        const QStringList sbin = {"/usr/sbin", "/usr/bin", "/sbin"};
        const QString cupsd = QStandardPaths::findExecutable("cupsd", sbin);
        lpadmin = QStandardPaths::findExecutable("lpadmin", sbin);
        if (cupsd.isEmpty() || lpadmin.isEmpty() || QStandardPaths::findExecutable("lp").isEmpty())
            GTEST_SKIP() << "CUPS is not installed (Debian packages cups-daemon, cups-client)";
        if (geteuid() != 0)
            GTEST_SKIP() << "a private cupsd runs as root";
        ASSERT_TRUE(cups.isValid());
        // QTemporaryDir creates a folder only its owner can enter. The daemon's helpers run as
        // user lp, as set further down, and must be able to pass through it.
        QFile::setPermissions(cups.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QDir d(cups.path());
        for (const char* sub : {"etc", "lib/backend", "spool", "cache", "state", "tmp", "log", "out"})
            d.mkpath(sub);
        // ServerBin points to the private lib folder, so the installed helper programs are linked
        // into it. The backend folder is left out and holds only the test's own device.
        for (const char* sub : {"daemon", "filter", "notifier", "cgi-bin", "monitor", "driver"})
            if (QFileInfo::exists(QStringLiteral("/usr/lib/cups/") + sub))
                QFile::link(QStringLiteral("/usr/lib/cups/") + sub, d.filePath(QStringLiteral("lib/") + sub));
        // Discovery (no arguments) names the scheme; a job goes to one file per job id.
        write(d.filePath("lib/backend/capture"),
              "#!/bin/sh\n"
              "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
              "out=\"${DEVICE_URI#capture:}\"\n"
              "if [ $# -ge 6 ]; then cat \"$6\" > \"$out/job-$1\"; else cat > \"$out/job-$1\"; fi\n");
        // CUPS runs a backend as root when group and others have no permissions on it, which it
        // needs here to write into the out folder. The backend takes the job from its sixth
        // argument if there is one and from standard input otherwise.
        QFile::setPermissions(d.filePath("lib/backend/capture"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        socket = d.filePath("cups.sock");
        write(d.filePath("etc/cupsd.conf"),
              "Listen " + socket.toUtf8() + "\n"
              "LogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n</Policy>\n");
        QByteArray files;
        // Keeps the configuration, spool, cache, state and temporary folders of this daemon inside
        // the test's directory, apart from a CUPS already running on the machine.
        for (const auto& [key, sub] : {std::pair{"ServerRoot", "etc"}, {"ServerBin", "lib"}, {"RequestRoot", "spool"},
                                       {"CacheDir", "cache"}, {"StateDir", "state"}, {"TempDir", "tmp"}})
            files += QByteArray(key) + ' ' + d.filePath(sub).toUtf8() + '\n';
        files += "DataDir /usr/share/cups\nErrorLog " + d.filePath("log/error_log").toUtf8() + "\nAccessLog "
                 + d.filePath("log/access_log").toUtf8() + "\nPageLog " + d.filePath("log/page_log").toUtf8() + "\nPrintcap "
                 + d.filePath("printcap").toUtf8() + "\nUser lp\nGroup lp\nSystemGroup root\nFileDevice No\n";
        write(d.filePath("etc/cups-files.conf"), files);

        // With -f the daemon stays in the foreground, so the QProcess object stands for the daemon
        // itself and can end it later.
        daemon.start(cupsd, {"-f", "-c", d.filePath("etc/cupsd.conf"), "-s", d.filePath("etc/cups-files.conf")});
        // The wait ends when the socket appears or the daemon has died, and the last check tells
        // the two apart. A daemon that cannot run here skips the test and does not fail it.
        if (!daemon.waitForStarted() || !waitFor([&] { return QFile::exists(socket) || daemon.state() != QProcess::Running; })
            || daemon.state() != QProcess::Running)
            GTEST_SKIP() << "cupsd did not start: " << read(d.filePath("log/error_log")).toStdString();
        // Child processes inherit this, so both lpadmin below and the lp started by the form talk
        // to the private socket. It has to be set before either of them starts.
        qputenv("CUPS_SERVER", socket.toUtf8());
        QProcess admin;
        admin.setProcessChannelMode(QProcess::MergedChannels);
        // Placed after -p, the option -E enables the queue and lets it accept jobs. The raw model
        // passes the bytes on unfiltered, and the part of the address after "capture:" is the
        // folder the backend writes to.
        admin.start(lpadmin, {"-p", "etiquetas", "-E", "-v", "capture:" + d.filePath("out"), "-m", "raw"});
        ASSERT_TRUE(admin.waitForFinished());
        ASSERT_EQ(admin.exitCode(), 0) << admin.readAll().toStdString();
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp skipped, and then the daemon may never have started.
        // Waiting for its end keeps it from writing into a folder that is being removed.
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished();
        }
        qunsetenv("CUPS_SERVER");
        Labels::TearDown();
    }
    static void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A new daemon with an empty spool numbers its jobs from 1, so job n is the nth label sent.
    QByteArray job(int n) const { return read(QDir(cups.path()).filePath(QStringLiteral("out/job-%1").arg(n))); }

    // Declared before the daemon, and so destroyed after it.
    QTemporaryDir cups;
    QProcess daemon;
    QString lpadmin;
    QString socket;
};

TEST_F(RealPrinter, ThreeLabelsReachTheRawQueuesDeviceByteForByte)
{
    alter(112, [&](Form& f) {
        print(f, {2, 0, 1});
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join('\n').toStdString();
        const QList<QByteArray> esperadas = {demoLabel(code(f, 2)), demoLabel(code(f, 0)), demoLabel(code(f, 1))};
        // Jobs are delivered after lp has returned, so the test waits for them. Only sizes are
        // compared while waiting, as a file may still be growing. The bytes are compared
        // afterwards, so a wrong label of the right length shows up as a difference and not as a
        // timeout.
        ASSERT_TRUE(waitFor([&] {
            for (int n = 1; n <= 3; ++n)
                if (job(n).size() != esperadas[n - 1].size())
                    return false;
            return true;
        })) << read(QDir(cups.path()).filePath("log/error_log")).toStdString();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(job(n), esperadas[n - 1]) << "job " << n;
    });
}
