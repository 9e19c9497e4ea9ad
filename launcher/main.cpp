// Stand-in for the ERP host: logs in, prepares its session, loads the module and
// calls its entry points in the host's order.
#include "HostOptions.h"
#include "HostSession.h"
#include "PrivateCluster.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <memory>

namespace {

// Returns the exit code for failure, so callers can report and return in one statement.
int fail(const QString& message)
{
    std::fprintf(stderr, "vardo-host: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// The window as a user sees it: its title bar above its contents (offscreen
// windows have no decoration of their own), at the screen's own pixel density.
QImage framedPicture(QWidget* w)
{
    const QPixmap contents = w->grab();
    const QSize size = contents.deviceIndependentSize().toSize();
    const int bar = 30;
    // Leaves one pixel at the left, right and bottom, and the bar on top. Contents of 800 by 600
    // at density 2 give 802 by 631 logical, or 1604 by 1262 real pixels.
    QImage picture(QSize(size.width() + 2, size.height() + bar + 1) * contents.devicePixelRatio(), QImage::Format_RGB32);
    // Lets the painter below work in logical coordinates; without it the drawing would be too
    // small on a dense screen.
    picture.setDevicePixelRatio(contents.devicePixelRatio());
    picture.fill(QColor(0x1F, 0x3A, 0x6E));
    QPainter p(&picture);
    QFont f = w->font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The text starts 10 from the left and its box ends 10 before the right edge, since the
    // picture is 2 wider than the contents.
    p.drawText(QRect(10, 0, size.width() - 18, bar), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
    p.drawPixmap(1, bar, contents);
    return picture;
}

// Saves a picture of the scheduling screen once it is shown, then closes it.
void scheduleScreenshot(const QString& file)
{
    // The window does not exist yet at this point, so the timer looks for it again at each tick.
    // It also fires inside a modal window's event loop, while main is still waiting in open.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, file] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->objectName() != QLatin1String("F_ProgramacaoOrdemProducao"))
                continue;
            // Stopped before saving and closing, so that an event loop run by the close cannot
            // take a second picture.
            timer->stop();
            const bool saved = framedPicture(w).save(file);
            std::fprintf(stderr, saved ? "vardo-host: imagem salva em %s\n" : "vardo-host: falha ao salvar %s\n",
                         file.toLocal8Bit().constData());
            w->close();
            // Deleted later because this lambda belongs to the timer's connection and is still
            // running.
            timer->deleteLater();
            return;
        }
    });
    timer->start(300);
}

} // namespace

int main(int argc, char** argv)
{
    // Parsed before the application object exists, so bad arguments are reported even without a
    // display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    HostOptions options;
    if (const QString err = options.parse(arguments); !err.isEmpty())
        return fail(err + u'\n' + HostOptions::usage());
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noDisplay) {
        if (options.screenshot.isEmpty())
            return fail(QStringLiteral("nenhuma tela disponível: defina DISPLAY ou use --screenshot ARQUIVO"));
        // Must be set before QApplication is built, which picks its platform plugin then. A
        // platform already chosen in the environment is left alone.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vardo-host"));

    QString conninfo = options.conninfo;
    // Outlives the module and the connection: the last launcher stops the server.
    std::unique_ptr<PrivateCluster> cluster;
    if (conninfo.isEmpty()) {
        cluster = std::make_unique<PrivateCluster>(options.dataDir, options.suiteDir);
        if (const QString err = cluster->ensureRunning(); !err.isEmpty())
            return fail(err);
        conninfo = cluster->conninfo(options.user);
    } else if (!conninfo.contains(QLatin1String("user="))) {
        // A user named in the connection string wins over --user for the login; the session rows
        // still get options.user.
        conninfo += QStringLiteral(" user=") + options.user;
    }

    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The text belongs to the connection, so it is copied before PQfinish, which is needed
        // after a failed connection too.
        const QString err = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        return fail(QStringLiteral("falha ao conectar ao banco de dados: ") + err);
    }
    if (const QString err = prepareHostSession(conn, options.user, options.company, options.language); !err.isEmpty()) {
        PQfinish(conn);
        return fail(QStringLiteral("falha ao preparar a sessão: ") + err);
    }

    // RTLD_NOW resolves the module's functions at once, so a missing one is reported here and not
    // in the middle of its use.
    void* module = dlopen(options.modulePath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        PQfinish(conn);
        return fail(QStringLiteral("falha ao carregar o módulo: ") + QString::fromLocal8Bit(dlerror()));
    }
    using DBSyncFn = void (*)(void*, void*, void*);
    using OpenFn = void (*)(void*, bool);
    using ExitFn = void (*)();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(module, "DBSync"));
    auto open = reinterpret_cast<OpenFn>(dlsym(module, "Ex_F_ProgramacaoOrdemProducao"));
    auto libExit = reinterpret_cast<ExitFn>(dlsym(module, "LibExit"));
    if (!dbSync || !open || !libExit) {
        dlclose(module);
        PQfinish(conn);
        return fail(QStringLiteral("o módulo não exporta as funções esperadas"));
    }

    int rc = 0;
    try {
        dbSync(nullptr, conn, nullptr);
        // Set up before open, because a modal open returns only after the window has been closed.
        if (!options.screenshot.isEmpty())
            scheduleScreenshot(options.screenshot);
        open(nullptr, !options.nonModal);
        // A modal open runs its own event loop; a non-modal one returns at once and needs this
        // one.
        if (options.nonModal)
            rc = app.exec();
    } catch (const std::exception& e) {
        // Only records the exit code, so the clean-up below still runs. The exception object is
        // gone before the module that may have thrown it is unloaded.
        rc = fail(QString::fromUtf8(e.what()));
    }
    // The order matters: the module ends its work while its code is loaded and the connection
    // open, and the connection is closed before the cluster's destructor may stop the server.
    libExit();
    dlclose(module);
    PQfinish(conn);
    return rc;
}
