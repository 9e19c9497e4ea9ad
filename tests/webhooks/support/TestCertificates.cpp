/*
 * Runs the openssl command-line tool to make a CA and two server certificates signed by it, then
 * loads them as Qt objects. get() does this once and creates the CA first, because
 * serverCertificate() signs with the ca.pem and ca.key in the same folder. A failed tool run, an
 * unreadable output file or a null result ends in a std::runtime_error.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

void openssl(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    // waitForFinished() is false when the program could not start as well as when 30 seconds pass.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("openssl " + args.join(u' ').toStdString() + " failed: " +
                                 p.readAllStandardError().toStdString());
}

QByteArray read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

void serverCertificate(const QString& dir, const QString& name, const QString& altNames)
{
    // The request made below holds only a CN, so the host names reach the certificate through this
    // extension file.
    QFile ext(dir + u'/' + name + QStringLiteral(".ext"));
    ext.open(QIODevice::WriteOnly);
    ext.write(("subjectAltName=" + altNames + "\nbasicConstraints=CA:FALSE\n"
               "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n").toUtf8());
    ext.close();
    openssl(dir, {"req", "-new", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-keyout", name + ".key", "-out", name + ".csr", "-subj", "/CN=" + name});
    openssl(dir, {"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                  "-days", "2", "-out", name + ".pem", "-extfile", name + ".ext"});
}

} // namespace

const TestCertificates& TestCertificates::get()
{
    // A static local is initialised once, even with several threads calling; if the lambda throws,
    // the next call tries again.
    static const TestCertificates certs = [] {
        // The folder is removed when the lambda returns, so certificates and keys must be read
        // into memory before that.
        QTemporaryDir tmp;
        if (!tmp.isValid())
            throw std::runtime_error("no temporary folder for the test certificates");
        const QString dir = tmp.path();
        openssl(dir, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                      "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=PCP Test CA",
                      "-addext", "basicConstraints=critical,CA:TRUE",
                      "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
        serverCertificate(dir, QStringLiteral("loopback"), QStringLiteral("IP:127.0.0.1,DNS:localhost"));
        serverCertificate(dir, QStringLiteral("outro"), QStringLiteral("DNS:outro-servidor.example"));
        TestCertificates c;
        c.authority = QSslCertificate(read(dir + "/ca.pem"));
        c.loopback = QSslCertificate(read(dir + "/loopback.pem"));
        c.loopbackKey = QSslKey(read(dir + "/loopback.key"), QSsl::Ec);
        c.otherHost = QSslCertificate(read(dir + "/outro.pem"));
        c.otherHostKey = QSslKey(read(dir + "/outro.key"), QSsl::Ec);
        // The Qt constructors do not throw on data they cannot parse but give null objects, hence
        // this check.
        if (c.authority.isNull() || c.loopback.isNull() || c.loopbackKey.isNull() || c.otherHost.isNull() ||
            c.otherHostKey.isNull())
            throw std::runtime_error("the test certificates could not be loaded");
        return c;
    }();
    return certs;
}
