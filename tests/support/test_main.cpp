#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>

// ctest passes a test one environment entry only (PCP_TEST_LOCALE: C or pt_BR);
// the rest of the run's environment is set here, before anything reads it.
static void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("PCP_TEST_CLUSTER"))
        qputenv("PCP_TEST_CLUSTER", PCP_TEST_CLUSTER_DIR);
    const QByteArray locale = qgetenv("PCP_TEST_LOCALE");
    if (locale == "pt_BR") {
        qputenv("LC_ALL", "pt_BR.UTF-8");
        if (qstrlen(PCP_TEST_LOCPATH) > 0) // compiled into the build folder when the system lacks it
            qputenv("LOCPATH", PCP_TEST_LOCPATH);
    } else if (locale == "C") {
        qputenv("LC_ALL", "C.UTF-8");
    }
    std::setlocale(LC_ALL, "");
}

int main(int argc, char** argv)
{
    prepareEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
