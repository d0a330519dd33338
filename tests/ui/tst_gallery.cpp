// Every window of the gallery at 10 and 14 pt, with and without texts 40% longer: each visible
// control has its object name, is at least as large as its content needs and lies inside its
// parent. The check itself is tried on planted faults.

#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include "common/TestMain.h"
#include "core/App.h"
#include "gallery/Gallery.h"

class TestGallery : public QObject
{
    Q_OBJECT

private:
    QFont m_font;
    gallery::LongTextTranslator m_longer;

    // Builds `entry` and shows it at `points`, with the longer texts where asked (until cleanup).
    std::unique_ptr<QWidget> shownAt(const gallery::Entry &entry, int points, bool longer)
    {
        resetAppForTesting();
        if (longer)
            QCoreApplication::installTranslator(&m_longer);
        gallery::setFontSize(points);
        return gallery::buildShown(entry);
    }

private Q_SLOTS:
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_longer);
        QApplication::setFont(m_font);
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("longer");
        const auto &entries = gallery::entries();
        for (int i = 0; i < int(entries.size()); ++i) {
            for (int points : gallery::kFontSizes) {
                for (bool longer : {false, true}) {
                    QTest::addRow("%s %d pt%s", qPrintable(entries[std::size_t(i)].name), points,
                                  longer ? ", long texts" : "")
                        << i << points << longer;
                }
            }
        }
    }

    void everyWindowFits()
    {
        QFETCH(int, entry);
        QFETCH(int, points);
        QFETCH(bool, longer);
        std::unique_ptr<QWidget> window
            = shownAt(gallery::entries()[std::size_t(entry)], points, longer);
        const QStringList problems = gallery::layoutProblems(window.get());
        window.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The program popup of drive C shows the program's whole name, however long the captions
    // beside it grow.
    void driveCPopupsShowWholeNames_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("longer");
        for (int points : gallery::kFontSizes) {
            for (bool longer : {false, true})
                QTest::addRow("%d pt%s", points, longer ? ", long texts" : "") << points << longer;
        }
    }
    void driveCPopupsShowWholeNames()
    {
        QFETCH(int, points);
        QFETCH(bool, longer);
        const auto &entries = gallery::entries();
        const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto &e) {
            return e.name == QLatin1String("DrvHddGameC");
        });
        QVERIFY(entry != entries.end());
        std::unique_ptr<QWidget> window = shownAt(*entry, points, longer);
        auto *programs = window->findChild<QComboBox *>(QStringLiteral("GameExePopup"));
        QVERIFY(programs && programs->isVisible());
        programs->setEditable(false);
        QStyleOptionComboBox option;
        option.initFrom(programs);
        option.currentText = programs->currentText();
        QCOMPARE(option.currentText, QStringLiteral("KEEN4E.EXE"));
        const QRect field = programs->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, programs);
        const int needed = programs->fontMetrics().horizontalAdvance(option.currentText);
        QVERIFY2(field.width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2").arg(field.width()).arg(needed)));
    }

    void longTextsAreFortyPercentLonger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("caption") << "Text size" << 13;
        QTest::newRow("one letter") << "A" << 2;
        QTest::newRow("placeholder kept once") << "%1 files" << 12;
        QTest::newRow("empty stays empty") << "" << 0;
    }

    void longTextsAreFortyPercentLonger()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        const QString longer = gallery::LongTextTranslator::lengthen(text);
        QCOMPARE(longer.size(), length);
        QVERIFY(longer.startsWith(text));
        QCOMPARE(longer.count(QLatin1Char('%')), text.count(QLatin1Char('%')));
        gallery::LongTextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QString translated = QCoreApplication::translate("Any", "Bring DOSBox to front");
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated.size(), 30);
    }

    void plantedFaultsAreFound_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("found");
        QTest::newRow("no object name") << "unnamed"
                                        << "<QPushButton>: has no object name";
        QTest::newRow("text cut off") << "cut"
                                      << "Button2: 20x";
        QTest::newRow("outside its parent") << "outside"
                                            << "outside its parent";
        QTest::newRow("nothing wrong") << "none"
                                       << "";
        QTest::newRow("a page larger than its scroll area") << "scrolls"
                                                            << "";
    }

    void plantedFaultsAreFound()
    {
        QFETCH(QString, fault);
        QFETCH(QString, found);
        QWidget window;
        window.setObjectName(QStringLiteral("Planted"));
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(QStringLiteral("A caption"), &window);
        label->setObjectName(QStringLiteral("Label1"));
        layout->addWidget(label);
        auto *button = new QPushButton(QStringLiteral("A rather long caption"), &window);
        button->setObjectName(QStringLiteral("Button2"));
        layout->addWidget(button);
        // The parts of a control are not controls of their own.
        auto *text = new QPlainTextEdit(&window);
        text->setObjectName(QStringLiteral("EditField1"));
        layout->addWidget(text);
        if (fault == QLatin1String("unnamed"))
            button->setObjectName(QString());
        else if (fault == QLatin1String("cut"))
            button->setFixedWidth(20);
        if (fault == QLatin1String("scrolls")) {
            auto *area = new QScrollArea(&window);
            area->setObjectName(QStringLiteral("PageArea"));
            area->setFixedSize(120, 80);
            auto *page = new QLabel(QStringLiteral("A page wider than its area"));
            page->setObjectName(QStringLiteral("Page"));
            page->setMinimumSize(600, 400);
            area->setWidget(page);
            layout->addWidget(area);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (fault == QLatin1String("outside")) {
            auto *loose = new QLabel(QStringLiteral("Loose"), &window);
            loose->setObjectName(QStringLiteral("Loose"));
            loose->setGeometry(window.width() - 10, 0, 80, 20);
            loose->show();
        }
        const QStringList problems = gallery::layoutProblems(&window);
        if (found.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.first().contains(found), qPrintable(problems.first()));
        }
    }
};

MV_TEST_MAIN(TestGallery)
#include "tst_gallery.moc"
