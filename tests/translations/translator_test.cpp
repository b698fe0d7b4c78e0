// The program's languages without its windows: which language a system
// gets, what choosing one does to tr() and the number conventions, and
// that Qt's own words in our windows (context menus, message box buttons)
// are spoken too.
#include "translations/translator.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "translations/languages.h"
#include "ui_common/percent_text.h"
#include "ui_common/texts.h"

namespace {

// The caption is what stands before the tab, since Qt puts an action's shortcut after one and
// shortcuts differ by platform. A text without a tab comes back whole, and the "&" of the access
// key stays, so comparisons cover it too.
QStringList captions(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

}  // namespace

// Qt Test runs each private slot as a test and takes a test's rows from the slot of the same name
// ending in _data. The class sits in a source file, so its moc output has to be included at the
// end.
class TranslatorTest : public QObject {
    Q_OBJECT

  private slots:
    // clang-format off
    void aSystemGetsTheFirstLanguageItAsksForThatWeSpeak_data() {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("spoken");
        // The region is no obstacle: "de-AT" is answered by "de", and "en-US" after it is not
        // reached.
        QTest::newRow("German of Austria") << QStringList{"de-AT", "en-US"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // System names use a hyphen and ours an underscore. Portuguese of any region gets "pt_BR",
        // the one Portuguese there is.
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "pt"} << "pt_BR";
        QTest::newRow("English before Russian") << QStringList{"en-GB", "ru-RU"} << "en";
        // A language we do not speak is passed over and the next one is tried; only when the list
        // runs out does English step in, as in the rows below.
        QTest::newRow("Dutch, then Polish") << QStringList{"nl-NL", "pl-PL"} << "pl";
        QTest::newRow("only languages we do not speak") << QStringList{"nl", "ja-JP"} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
        QTest::newRow("nothing asked") << QStringList{} << "en";
    }
    // clang-format on
    void aSystemGetsTheFirstLanguageItAsksForThatWeSpeak() {
        QFETCH(QStringList, asked);
        QFETCH(QString, spoken);
        // The rule is checked twice: as a plain function, then through a translator whose empty
        // choice means "follow the system". chosen() stays empty in that case, so only spoken()
        // tells which language came of it.
        QCOMPARE(translations::languageFor(asked), spoken);
        translations::Translator translator(asked);
        translator.choose(QString());
        QCOMPARE(translator.spoken(), spoken);
        QCOMPARE(translator.chosen(), QString());
    }

    // Every language of the list is built in: choosing it loads it.
    void everyLanguageIsBuiltIn() {
        translations::Translator translator(QStringList{});
        // One translator goes through the whole list, so each choice also has to replace the one
        // before it.
        for (const translations::Language& language : translations::kLanguages) {
            translator.choose(QString::fromLatin1(language.code));
            QCOMPARE(translator.spoken(), QString::fromLatin1(language.code));
            // Only the first two letters are compared, because QLocale adds a territory to its
            // name (such as "de_DE") where most of our codes have none.
            QCOMPARE(QLocale().name().left(2), QString::fromLatin1(language.code).left(2));
        }
    }

    void aChoiceOverridesTheSystemAndLastsUntilTheTranslatorGoes() {
        // Taken before the translator exists, as choosing a language changes the default locale
        // that QLocale() returns.
        const QLocale before;
        {
            translations::Translator translator(QStringList{"ru-RU"});
            translator.choose(QStringLiteral("de"));
            QCOMPARE(translator.chosen(), QString("de"));
            QCOMPARE(ui_common::lowestFacesWarning(engine::DieMode::D6),
                     QString("Regel der Eins!"));
            // 0.65625 is exact in binary, so 65.625 lies right between two results and has to
            // round up to 65,63. German adds the comma and a no-break space before the sign.
            QCOMPARE(ui_common::percentText(0.65625), QString("65,63\u00a0%"));
            // What is written for other programs goes by the user's locale.
            QCOMPARE(translator.userLocale(), before);

            // An unknown choice (a later version's language) is the system's.
            translator.choose(QStringLiteral("tlh"));
            QCOMPARE(translator.chosen(), QString());
            // The system asked for Russian, so the text must be Russian: neither the German chosen
            // before nor the English fallback.
            QCOMPARE(ui_common::lowestFacesWarning(engine::DieMode::D8), QString("Правило нуля!"));
        }
        // The translator went with the inner block, and the English source texts and the old
        // locale have to be back without any further call.
        QCOMPARE(ui_common::lowestFacesWarning(engine::DieMode::D6), QString("Rule of One!"));
        QCOMPARE(QLocale(), before);
        QCOMPARE(ui_common::percentText(0.65625), QString("65.63%"));
    }

    // The chances every window shows, in each language's own way.
    void chancesAreWrittenTheLanguagesWay_data() {
        // Each row gives 0.65625, then 0.999999, then 0.9 without needless decimals, as that
        // language writes them.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("chance");
        QTest::addColumn<QString>("almostCertain");
        QTest::addColumn<QString>("goal");
        QTest::newRow("en") << "en"
                            << "65.63%"
                            << ">99.99%"
                            << "90%";
        QTest::newRow("de") << "de"
                            << "65,63\u00a0%"
                            << ">99,99\u00a0%"
                            << "90\u00a0%";
        QTest::newRow("fr") << "fr"
                            << "65,63\u00a0%"
                            << ">99,99\u00a0%"
                            << "90\u00a0%";
        QTest::newRow("es") << "es"
                            << "65,63\u00a0%"
                            << ">99,99\u00a0%"
                            << "90\u00a0%";
        QTest::newRow("it") << "it"
                            << "65,63%"
                            << ">99,99%"
                            << "90%";
        QTest::newRow("pl") << "pl"
                            << "65,63%"
                            << ">99,99%"
                            << "90%";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "65,63%"
                               << ">99,99%"
                               << "90%";
        QTest::newRow("ru") << "ru"
                            << "65,63\u00a0%"
                            << ">99,99\u00a0%"
                            << "90\u00a0%";
    }
    void chancesAreWrittenTheLanguagesWay() {
        QFETCH(QString, language);
        QFETCH(QString, chance);
        QFETCH(QString, almostCertain);
        QFETCH(QString, goal);
        translations::Translator translator(QStringList{});
        translator.choose(language);
        QCOMPARE(ui_common::percentText(0.65625), chance);
        // With two decimals 0.999999 would round to 100.00 %, which claims certainty; the text
        // says "more than 99.99" instead.
        QCOMPARE(ui_common::percentText(0.999999), almostCertain);
        QCOMPARE(ui_common::percentText(0.9, {.trimmed = true}), goal);
        // The spin box of the Plan tab puts its number between these.
        const ui_common::PercentAffixes affixes = ui_common::percentAffixes();
        // Each goal in the rows begins with its digits, so this holds only if the prefix is empty
        // and the suffix brings its own no-break space where the language has one.
        QCOMPARE(affixes.prefix + QStringLiteral("90") + affixes.suffix, goal);
    }

    // Qt asks for these under its own names; our translations answer.
    void qtsOwnWordsAreSpokenToo() {
        translations::Translator translator(QStringList{});
        // The language comes before the widgets, because a standard context menu gets its texts at
        // the moment it is created.
        translator.choose(QStringLiteral("de"));

        QLineEdit box(QStringLiteral("12"));
        // The caller owns this menu. It is declared after the line edit and so destroyed before
        // it, while the widget its actions work on still exists.
        std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
        QCOMPARE(captions(boxMenu.get()),
                 (QStringList{"&Rückgängig", "&Wiederherstellen", "&Ausschneiden", "&Kopieren",
                              "&Einfügen", "Löschen", "Alles auswählen"}));

        QPlainTextEdit result(QStringLiteral("14 05 01"));
        // Read-only leaves out the editing entries, so just Copy and Select All remain.
        result.setReadOnly(true);
        result.selectAll();
        std::unique_ptr<QMenu> resultMenu(result.createStandardContextMenu());
        QCOMPARE(captions(resultMenu.get()), (QStringList{"&Kopieren", "Alles auswählen"}));

        // All four buttons are asked for here, since button() returns null for one the box does
        // not have.
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QString("OK"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));
        QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text(), QString("&Ja"));
        QCOMPARE(buttons.button(QDialogButtonBox::No)->text(), QString("&Nein"));
    }
};

// Widgets need a QApplication, which this main creates.
QTEST_MAIN(TranslatorTest)
#include "translator_test.moc"
