// Captions that hold a user's value: a "&" in a game's title, a folder or the base drive C's name
// shows as itself in every button, check box, radio button and group box, and gives the control no
// access key.

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QRadioButton>
#include <QTest>
#include <QWizard>

#include "common/FactsFixtures.h"
#include "common/TestMain.h"
#include "core/App.h"
#include "documents/MountChoices.h"
#include "documents/MountDocumentDialog.h"
#include "emulator/PlainRun.h"
#include "entries/AddGamesWizard.h"
#include "gamefiles/CapturesFolderDialog.h"
#include "mainwindow/drives/HardDiskDrivePage.h"
#include "settings/autoexec/AutoexecEditorDialog.h"
#include "settings/display/ResolutionDialog.h"
#include "settings/display/RunDosboxWindow.h"
#include "settings/keyboard/KeyMapperSheet.h"
#include "ui/Captions.h"

using Build = std::function<std::unique_ptr<QWidget>()>;
// Qt Test looks a column's type up as a metatype, so a factory can travel through addColumn() and
// QFETCH. The rows must hold factories and not finished windows: a _data slot runs once before the
// rows, and init() fills App again before each row, so only a window built inside the test sees
// that state.
Q_DECLARE_METATYPE(Build)

namespace {

constexpr qint64 kGame = 14;
const QString kTitle = QStringLiteral("Tom & Jerry");
const QString kBase = QStringLiteral("DOS & Games");

EmulatorFacts dosbox074()
{
    return mvtest::emulatorFacts(QStringLiteral("DOSBox"), 74);
}

// Grows the list when the slot lies past its end, so the reference is to an existing entry. Use it
// at once: a later call for a larger slot resizes App.Games. The slot must not be negative, as it
// is cast to an unsigned index.
GameSlot &game(qint64 slot = kGame)
{
    if (App.Games.size() <= std::size_t(slot))
        App.Games.resize(std::size_t(slot) + 1);
    return App.Games[std::size_t(slot)];
}

// A caption as the control shows it: "&&" is one "&", a single "&" marks the access key.
QString shown(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the "&" and takes the character after it unseen, so "Tom && Jerry" gives "Tom &
        // Jerry", while an unescaped "Tom & Jerry" gives "Tom  Jerry" with two spaces and no
        // longer contains the title. A "&" at the very end has nothing after it and stays.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        text += caption.at(i);
    }
    return text;
}

// The rows stream their values in this order. An empty name makes checkCaption() search by the
// base drive's name, and an empty expectation asks only that the title appears.
void addCommonColumns()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
}

} // namespace

// Qt Test pairs each _data slot with the slot of the same name; the three pairs differ only in
// their rows and share checkCaption().
class TestCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        resetAppForTesting();
        // One more than kGame, so that kGame itself is a valid index.
        App.Games.resize(kGame + 1);
        App.NumberOfGames = kGame;
        game().GameTitle = kTitle;
        game().ProfilShortname = kTitle;
        App.BaseDrivecName = kBase;
    }

    void helper()
    {
        // Each "&" is doubled on its own, so a "&&" in the value becomes four and shows as two.
        QCOMPARE(ui::captionValue(QStringLiteral("A & B && C")), QStringLiteral("A && B &&&& C"));
        // Only the inserted value is escaped; the template's own "&" still marks R as the access
        // key.
        QCOMPARE(ui::captionWith(QStringLiteral("&Run #GameTitle"), u"#GameTitle", kTitle),
                 QStringLiteral("&Run Tom && Jerry"));
    }

    void checkBoxes_data()
    {
        addCommonColumns();
        QTest::newRow("AUTOEXEC editor") << Build([] {
            auto editor = std::make_unique<settings::AutoexecEditorDialog>();
            editor->showFor(kGame, dosbox074());
            return std::unique_ptr<QWidget>(std::move(editor));
        }) << "AeCb"
                                         << "Before running Tom & Jerry execute these commands:";
        QTest::newRow("mount dialog") << Build([] {
            documents::MountRequest request;
            request.image = true;
            request.path = QStringLiteral("/home/player/Disks/keen.img");
            const documents::MountChoice initial
                = documents::initialMountChoice(request, QStringLiteral("svga_s3"), true, true, 74);
            return std::unique_ptr<QWidget>(
                std::make_unique<documents::MountDocumentDialog>(request, initial, 74, kBase));
        }) << "CheckBoxImgMnt1"
                                      << "Include 'DOS & Games' as hard disk drive C:";
        QTest::newRow("plain-run window") << Build([] {
            return std::unique_ptr<QWidget>(std::make_unique<settings::RunDosboxWindow>(
                dosbox074(),
                emulator::PlainRunChoice {QStringLiteral("svga_s3"), 0, true, false, false}, kBase,
                QStringLiteral("T:")));
        }) << "CheckBox10"
                                          << "Include 'DOS & Games' as hard disk drive C:";
    }
    void checkBoxes() { checkCaption(); }

    void radioButtons_data()
    {
        addCommonColumns();
        // This row has no object name to search by, so the radio button is found by the base
        // drive's name in its caption.
        QTest::newRow("drive C of an included game")
            << Build([] {
                   game(9).GameTitle = QStringLiteral("Included");
                   auto page = std::make_unique<mainwindow::HardDiskDrivePage>();
                   page->showSlot(9, dosbox074());
                   page->showDrive(1);
                   return std::unique_ptr<QWidget>(std::move(page));
               })
            << ""
            << "Include 'DOS & Games' as hard disk drive C:";
        QTest::newRow("add-game wizard") << Build([] {
            game(0).Drivepathes[1] = QStringLiteral("~/DOS & Games");
            auto wizard = std::make_unique<entries::AddGamesWizard>(kGame + 1);
            wizard->findChild<QRadioButton *>(QStringLiteral("PgPnl0Radio2"))->setChecked(true);
            wizard->restart();
            // Steps on to page 4, and also stops when the wizard has no current page or no page to
            // follow.
            while (wizard->currentId() != 4 && wizard->currentId() >= 0 && wizard->nextId() >= 0)
                wizard->next();
            return std::unique_ptr<QWidget>(std::move(wizard));
        }) << "PgPnl4Radio1"
                                         << "Include 'DOS & Games' as hard disk drive C:";
        QTest::newRow("key mapper folder") << Build([] {
            return std::unique_ptr<QWidget>(std::make_unique<settings::KeyMapperSheet>(
                game(), QStringLiteral("mapper.map"), QStringLiteral("mapper.map")));
        }) << "KbdMapperRadio0"
                                           << "";
        QTest::newRow("captures folder") << Build([] {
            return std::unique_ptr<QWidget>(
                std::make_unique<gamefiles::CapturesFolderDialog>(kGame));
        }) << "CapturesRadioBtn0"
                                         << "";
    }
    void radioButtons() { checkCaption(); }

    void groupBoxes_data()
    {
        addCommonColumns();
        QTest::newRow("resolution") << Build([] {
            return std::unique_ptr<QWidget>(std::make_unique<settings::ResolutionDialog>(
                kTitle, true, settings::ResolutionValues {}, [] { return QSize(1920, 1080); }));
        }) << "GroupBox1"
                                    << "";
        QTest::newRow("captures folder") << Build([] {
            return std::unique_ptr<QWidget>(
                std::make_unique<gamefiles::CapturesFolderDialog>(kGame));
        }) << "GroupBox1"
                                         << "";
    }
    void groupBoxes() { checkCaption(); }

private:
    // The control `name` (or, unnamed, the one whose caption names the value) shows `expected`
    // (or at least the value) and has no access key.
    void checkCaption()
    {
        QFETCH(Build, build);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const std::unique_ptr<QWidget> window = build();
        QVERIFY(window);
        // Compares the text, not the pointers. The name must match the slot's: if groupBoxes() is
        // renamed here or there alone, its rows search among buttons instead.
        const bool groups = QLatin1String(QTest::currentTestFunction()) == "groupBoxes";
        QString caption;
        // Searches at every depth and includes widgets that are not visible, so the window need
        // not be shown. The first match wins.
        for (QWidget *w : window->findChildren<QWidget *>()) {
            const auto *button = qobject_cast<QAbstractButton *>(w);
            const auto *group = qobject_cast<QGroupBox *>(w);
            if (groups ? !group : !button)
                continue;
            const QString text = groups ? group->title() : button->text();
            // In the search by value an unescaped caption does not match either, as it would show
            // "DOS  Games".
            if (name.isEmpty() ? shown(text).contains(kBase) : w->objectName() == name) {
                caption = text;
                break;
            }
        }
        // Fails both when no control matched and when the named one has no text.
        QVERIFY2(!caption.isEmpty(), qPrintable(name));
        if (!expected.isEmpty())
            QCOMPARE(shown(caption), expected);
        else
            QVERIFY2(shown(caption).contains(kTitle), qPrintable(caption));
        QVERIFY2(QKeySequence::mnemonic(caption).isEmpty(), qPrintable(caption));
    }
};

MV_TEST_MAIN(TestCaptions)
#include "tst_captions.moc"
