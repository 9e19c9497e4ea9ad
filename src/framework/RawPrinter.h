#pragma once
#include <QString>

// The label printer of the workstation: a print queue that takes files as they
// are (lp -o raw), named in the installation settings:
//   [Etiqueta]
//   Impressora=QUEUE         (lpstat -p lists the queues)
//   PaginaCodigo=Windows-1252
class RawPrinter {
public:
    // Reads the settings; raises when no valid queue is named.
    static RawPrinter fromSettings();
    explicit RawPrinter(const QString& queue);

    // Sends the file and waits for lp; raises with lp's message when it fails.
    void send(const QString& file, const QString& title) const;

    QString queue() const { return queue_; }
    QString codePage() const { return codePage_; }

    static bool validQueueName(const QString& name);

private:
    QString queue_;
    QString codePage_ = QStringLiteral("Windows-1252");
};
