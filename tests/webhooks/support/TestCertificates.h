#pragma once
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// Certificates made for this test run with the openssl command-line tool: a test
// CA and two server certificates it signed, one for 127.0.0.1 and one for
// another host name.
struct TestCertificates {
    QSslCertificate authority;
    QSslCertificate loopback;     // subjectAltName IP:127.0.0.1, DNS:localhost
    QSslKey loopbackKey;
    QSslCertificate otherHost;    // subjectAltName DNS:outro-servidor.example
    QSslKey otherHostKey;

    // Made once per test program, in a temporary folder removed at exit.
    static const TestCertificates& get();
};
