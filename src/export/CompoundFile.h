#pragma once
#include <QByteArray>
#include <QString>

// A compound document (the OLE2 structured storage of the older Office files)
// holding one stream under the root: 512-byte sectors, no mini stream (short
// streams are padded to the 4096-byte cut-off), as many FAT and DIFAT sectors as
// the stream needs.
namespace compound_file {

QByteArray build(const QString& streamName, QByteArray stream);

} // namespace compound_file
