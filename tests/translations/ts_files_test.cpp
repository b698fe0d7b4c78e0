// The translations as files: every language's .ts file is complete, keeps
// the placeholders, counts and access keys of the English texts, and uses
// the glossary's words (docs/translations.md) for the program's own terms.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

#include "translations/languages.h"

namespace {

// One message element of a .ts file. The tests compare its forms with its source and use the
// context only to say where a fault is.
struct Message {
    QString context;
    QString source;
    // True for a text that depends on a count; it then has several forms, otherwise one.
    bool numerus = false;
    QString type;       // "unfinished", "vanished", "obsolete", or empty
    QStringList forms;  // the translation, or its plural forms
};

// The messages of a .ts file, and its language attribute.
struct TsFile {
    QString language;
    QList<Message> messages;
};

// Reads the file as a stream in document order. A file that cannot be opened gives an empty
// language and no messages, which the completeness test reports.
TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ts;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            // A context names itself once, before its messages, so the name is kept for each
            // message until the next one.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh matters because forms are appended below: without it a message would
            // also carry the translations of those before it.
            message = Message{};
            message.context = context;
            message.numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds one child element for each form. readNextStartElement()
            // returns false at the end of the translation, so the loop does not run on into the
            // next message.
            if (message.numerus) {
                while (xml.readNextStartElement()) message.forms << xml.readElementText();
            } else {
                message.forms << xml.readElementText();
            }
            // The source stands before the translation in a message, so everything is known by
            // now.
            ts.messages << message;
        }
    }
    // Broken XML would leave the messages read up to the error, which could pass for a whole file;
    // none at all cannot.
    if (xml.hasError()) ts.messages.clear();
    return ts;
}

// "%1", "%2" ... in a text, sorted; "%n" counted too.
QStringList placeholders(const QString& text) {
    QStringList found;
    // Only the digit or "n" is captured, so "%L1" and "%1" count as the same. Sorting lets a
    // translation change the order: "%1 of %2" and "%2: %1" both give 1, 2.
    auto it = QRegularExpression(QStringLiteral("%L?([1-9n])")).globalMatch(text);
    while (it.hasNext()) found << it.next().captured(1);
    found.sort();
    return found;
}

// How many access keys a caption marks: a single "&" before a character.
int accessKeys(QString text) {
    // A doubled ampersand is one shown on screen, so it goes first: "Rock && Roll" has no access
    // key, "C&lear" has one.
    text.remove(QStringLiteral("&&"));
    return static_cast<int>(text.count(QLatin1Char('&')));
}

QString withoutAccessKey(QString text) {
    // The pattern takes the last ampersand of a run: "C&lear" becomes "Clear" and "Rock && Roll"
    // becomes "Rock & Roll". Pairs still left, as in "&&&File", are then made single.
    text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The glossary's words that are the program's own texts: the rows whose
// English is in `code`, by language code; a cell may give a short form
// too, in `code` of its own, for a control with little room.
QMap<QString, QMap<QString, QStringList>> glossaryTexts(const QString& path) {
    QMap<QString, QMap<QString, QStringList>> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return texts;
    QStringList columns;
    const QRegularExpression code(QStringLiteral("`([^`]+)`"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Any line outside a table forgets the columns, so the next table must bring its own
        // header.
        if (!line.startsWith(QLatin1Char('|'))) {
            columns.clear();
            continue;
        }
        QStringList cells = line.split(QLatin1Char('|'));
        // Splitting "| a | b |" gives an empty piece at either end; both are cut off.
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells) cell = cell.trimmed();
        if (columns.isEmpty()) {
            // Only a table whose first heading is "English" is read. In others the columns stay
            // empty and row after row is skipped here.
            if (cells.value(0) == QLatin1String("English")) columns = cells;
            continue;
        }
        const QRegularExpressionMatch english = code.match(cells.value(0));
        // The English cell has to begin with the code text. The dashes under the header have none
        // and drop out here as well.
        if (!english.hasMatch() || english.capturedStart() != 0) continue;
        for (qsizetype i = 1; i < columns.size(); ++i) {
            QStringList words;
            auto it = code.globalMatch(cells.value(i));
            while (it.hasNext()) words << it.next().captured(1);
            // The headings serve as language codes and must match those in kLanguages. A missing
            // cell gives an empty list, which no translation can match.
            texts[english.captured(1)][columns[i]] = words;
        }
    }
    return texts;
}

// Lets a translation use a no-break space where the glossary has a plain one.
QString sameSpaces(QString text) { return text.replace(QChar(0x00a0), QLatin1Char(' ')); }

}  // namespace

class TsFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyLanguageIsCompleteAndKeepsTheEnglishTextsForm_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pluralForms");
        for (const translations::Language& language : translations::kLanguages) {
            const QString code = QString::fromLatin1(language.code);
            if (code == QLatin1String(translations::kSourceLanguage)) continue;
            // Polish and Russian tell apart counts such as 1, 2 and 5; the other languages need
            // one form for one and another for many.
            const bool threeForms = code == QLatin1String("pl") || code == QLatin1String("ru");
            QTest::newRow(language.code) << code << (threeForms ? 3 : 2);
        }
    }
    void everyLanguageIsCompleteAndKeepsTheEnglishTextsForm() {
        QFETCH(QString, code);
        QFETCH(int, pluralForms);
        const TsFile ts =
            readTs(QStringLiteral(KORVESSAN_TS_DIR "/korvessan-dice_%1.ts").arg(code));
        QCOMPARE(ts.language, code);
        // Without messages the loop below would find no fault and the test would pass.
        QVERIFY2(ts.messages.size() > 100, "too few messages: the file was not read");
        // Faults are collected rather than failing at the first, so one run lists them all.
        QStringList faults;
        for (const Message& m : ts.messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            if (!m.type.isEmpty()) faults << where + QStringLiteral(" is ") + m.type;
            if (m.numerus && m.forms.size() != pluralForms) {
                faults << where + QStringLiteral(" has %1 plural forms").arg(m.forms.size());
            }
            for (const QString& form : m.forms) {
                if (form.trimmed().isEmpty()) faults << where + QStringLiteral(" is empty");
                // This holds for each plural form by itself: with "%n" in the source, the form for
                // one needs it too.
                if (placeholders(form) != placeholders(m.source)) {
                    faults << where + QStringLiteral(" has other placeholders: ") + form;
                }
                if (accessKeys(form) != accessKeys(m.source)) {
                    faults << where + QStringLiteral(" has other access keys: ") + form;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The program's own terms in the glossary are the words its windows
    // show, in every language.
    void theGlossarysTermsAreTheTranslations() {
        const auto glossary = glossaryTexts(QStringLiteral(KORVESSAN_GLOSSARY));
        QVERIFY2(glossary.size() >= 10, "the glossary was not read");
        QStringList faults;
        // Filled across all languages; at the end only whether a term is in it matters.
        QMap<QString, int> used;
        for (const translations::Language& language : translations::kLanguages) {
            const QString code = QString::fromLatin1(language.code);
            if (code == QLatin1String(translations::kSourceLanguage)) continue;
            const TsFile ts =
                readTs(QStringLiteral(KORVESSAN_TS_DIR "/korvessan-dice_%1.ts").arg(code));
            for (const Message& m : ts.messages) {
                // Glossary terms are written without access keys, so the source loses its own
                // before the lookup.
                const auto term = glossary.find(withoutAccessKey(m.source));
                if (term == glossary.end()) continue;
                ++used[term.key()];
                const QStringList wanted = term->value(code);
                const QString given = sameSpaces(withoutAccessKey(m.forms.value(0)));
                // Any word in the cell will do, the full one or the short form.
                const bool listed =
                    std::any_of(wanted.begin(), wanted.end(),
                                [&](const QString& w) { return sameSpaces(w) == given; });
                if (!listed) {
                    // All five values go into one arg() call, which fills them in a single pass.
                    // In chained calls a "%1" inside the message's own text would be taken for a
                    // marker.
                    faults << QStringLiteral("%1, %2: \"%3\" is \"%4\", the glossary says \"%5\"")
                                  .arg(code, m.context, m.source, given, wanted.join(" or "));
                }
            }
        }
        // The other direction: a term that matched no message in any language is reported, such as
        // one whose English text has since changed in the program.
        for (auto term = glossary.begin(); term != glossary.end(); ++term) {
            if (!used.contains(term.key())) faults << term.key() + " is not a text of the program";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TsFilesTest)
#include "ts_files_test.moc"
