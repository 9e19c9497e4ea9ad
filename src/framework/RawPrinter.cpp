/*
 * Hands a finished file to the print spooler by running the lp command. fromSettings() reads the
 * queue and the code page and builds the object through the constructor, which refuses bad queue
 * names, so send() works with a name that passed validQueueName(). The code page is only carried
 * for the caller; send() does not convert the file.
 */
#include "framework/RawPrinter.h"

#include "core/Errors.h"
#include "session/InstallationSettings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

namespace {

constexpr int kLpTimeoutMs = 30000;

QString tr(const char* text) { return QCoreApplication::translate("RawPrinter", text); }

} // namespace

bool RawPrinter::validQueueName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'-'))
        return false;
    // CUPS does not allow spaces, slashes or # in a queue name.
    for (const QChar c : name)
        if (c.isSpace() || c.category() == QChar::Other_Control || c == u'/' || c == u'#')
            return false;
    return true;
}

RawPrinter::RawPrinter(const QString& queue) : queue_(queue)
{
    if (!validQueueName(queue))
        throw AppError(tr("Impressora de etiquetas inválida: \"%1\". Informe o nome da fila de impressão em "
                          "[Etiqueta] Impressora do arquivo %2.")
                           .arg(queue, InstallationSettings::file()));
}

RawPrinter RawPrinter::fromSettings()
{
    const auto ini = InstallationSettings::open();
    const QString queue = ini->value(QStringLiteral("Etiqueta/Impressora")).toString().trimmed();
    if (queue.isEmpty())
        throw AppError(tr("Impressora de etiquetas não configurada. Informe o nome da fila de impressão em "
                          "[Etiqueta] Impressora do arquivo %1.")
                           .arg(InstallationSettings::file()));
    RawPrinter printer(queue);
    const QString codePage = ini->value(QStringLiteral("Etiqueta/PaginaCodigo")).toString().trimmed();
    // An empty or absent setting keeps the default of the member.
    if (!codePage.isEmpty())
        printer.codePage_ = codePage;
    return printer;
}

void RawPrinter::send(const QString& file, const QString& title) const
{
    QProcess lp;
    // Error text from lp comes on standard error; merging the channels brings it into the message
    // raised below.
    lp.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments go to lp without a shell, so a title with spaces needs no quoting, and "--"
    // keeps a file name from being read as an option.
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), queue_, QStringLiteral("-o"), QStringLiteral("raw"),
                                    QStringLiteral("-t"), title, QStringLiteral("--"), file});
    if (!lp.waitForStarted(kLpTimeoutMs))
        throw AppError(tr("Não foi possível enviar a etiqueta para a impressora %1: %2").arg(queue_, lp.errorString()));
    if (!lp.waitForFinished(kLpTimeoutMs)) {
        lp.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        lp.waitForFinished();
        throw AppError(tr("A impressora %1 não respondeu ao envio da etiqueta.").arg(queue_));
    }
    const QString output = QString::fromLocal8Bit(lp.readAll()).trimmed();
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        throw AppError(tr("Não foi possível enviar a etiqueta para a impressora %1: %2")
                           .arg(queue_, output.isEmpty() ? lp.errorString() : output));
}
