/*
 * Checks the translation files against the program's sources and against their own source texts.
 * The first test lets lupdate refresh temporary copies and looks for texts left without a
 * translation; the second reads the files in the source tree and compares placeholders and
 * accelerators. Both go through one small reader that turns a file into a flat list of messages,
 * and both collect their findings first, so that one run reports the full list per language.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString sourceDir = QStringLiteral(PCP_SOURCE_DIR);

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// The text of the current element; lupdate writes control characters as <byte value="xd"/>.
QString readText(QXmlStreamReader& xml)
{
    // Expects the reader on the element's start tag and leaves it on the end tag.
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte") {
            // The leading x is cut off and the rest read as hexadecimal: "xd" gives "d", which is
            // 13, a carriage return.
            text += QChar(xml.attributes().value("value").mid(1).toUShort(nullptr, 16));
            // Moves past the end tag of the byte element, which would otherwise end the loop and
            // cut the text short.
            xml.skipCurrentElement();
        }
    }
    return text;
}

QList<Message> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read " << path.toStdString();
    // A file that can't be read is reported as a failure without stopping the test, and the
    // messages gathered so far are returned.
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = readText(xml);
        else if (xml.name() == u"message")
            current = Message{context, {}, {}, {}};
        else if (xml.name() == u"source")
            current.source = readText(xml);
        else if (xml.name() == u"translation") {
            // The attribute has to be taken before readText moves the reader off the start tag.
            current.type = xml.attributes().value("type").toString();
            current.translation = readText(xml);
            // The translation completes a message, so context and source must come before it in
            // the file.
            messages.append(current);
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString describe(const Message& m) { return m.context + " | " + m.source; }

QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found << match.captured();
    // Sorted and without repeats, so a translation may reorder or repeat them: "%2 of %1" matches
    // "%1: %2".
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasAccelerator(QString text)
{
    // A doubled ampersand is a literal one and must not count. "Save && close" has no accelerator,
    // "&Save" has one, and "A & B" has none because a space follows.
    text.remove(QStringLiteral("&&"));
    return text.contains(QRegularExpression(QStringLiteral("&\\S")));
}

const QStringList languages{QStringLiteral("es"), QStringLiteral("en")};

} // namespace

// lupdate run over the sources onto a copy of each language's file: whatever it marks unfinished
// is a text of the module the user would see untranslated.
TEST(Translations, EverySourceTextIsTranslated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList copies;
    for (const QString& lang : languages) {
        const QString copy = dir.filePath("pcp_" + lang + ".ts");
        ASSERT_TRUE(QFile::copy(sourceDir + "/translations/pcp_" + lang + ".ts", copy));
        // The copy takes over the permissions of its source, which may be read-only, and lupdate
        // has to write to it.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        copies << copy;
    }
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceDir);
    // Entries whose text has left the sources are dropped, so they are not reported as missing.
    // The copies come last because what follows -ts is taken as the files to update.
    lupdate.start(QStringLiteral(PCP_LUPDATE),
                  QStringList{"-silent", "-locations", "none", "-no-obsolete", sourceDir + "/src", "-ts"} + copies);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    for (int i = 0; i < languages.size(); ++i) {
        QStringList missing;
        const QList<Message> messages = readTs(copies[i]);
        for (const Message& m : messages)
            if (m.type == u"unfinished" || m.translation.isEmpty())
                missing << describe(m);
        // An empty or unreadable file would have nothing missing and pass, so a plausible number
        // of messages is required as well.
        EXPECT_GT(messages.size(), 500);
        EXPECT_TRUE(missing.isEmpty()) << languages[i].toStdString() << " lacks (run the update_translations target"
                                       << " and translate):\n  " << missing.join("\n  ").toStdString();
    }
}

// A translation that drops "%1" loses a value the user needs; one that drops "&" loses the key.
TEST(Translations, KeepPlaceholdersAndAccelerators)
{
    for (const QString& lang : languages) {
        QStringList faults;
        for (const QString& file : {"pcp_" + lang + ".ts", "search_columns_" + lang + ".ts"})
            for (const Message& m : readTs(sourceDir + "/translations/" + file)) {
                if (placeholders(m.source) != placeholders(m.translation))
                    faults << "placeholders: " + describe(m) + " -> " + m.translation;
                // Compares only whether there is an accelerator; the letter may differ between
                // languages.
                if (hasAccelerator(m.source) != hasAccelerator(m.translation))
                    faults << "accelerator: " + describe(m) + " -> " + m.translation;
            }
        EXPECT_TRUE(faults.isEmpty()) << lang.toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}
