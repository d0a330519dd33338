// Names the program did not write (a game's title, a folder's, a batch file's) read in its
// windows' labels as they were written: a title that looks like markup ("<b>Games</b>", "A<br>B",
// "&lt;tag&gt;") shows neither bold, nor broken in two, nor changed, to the eye or to a reader.

#include <functional>
#include <memory>

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "common/TestMain.h"
#include "core/App.h"
#include "documents/BatchFileDialog.h"
#include "gamefiles/GameInfoDialog.h"
#include "mounting/LinkWalk.h"
#include "ui/FolderWalkWindow.h"
#include "ui/RunOutputsWindow.h"
#include "windows/MountCommandsWindow.h"
#include "windows/RamDiskDialog.h"

using Build = std::function<std::unique_ptr<QWidget>(const QString &name)>;
Q_DECLARE_METATYPE(Build)

namespace {

constexpr qint64 kGame = 14;

GameSlot &game()
{
    if (App.Games.size() <= std::size_t(kGame))
        App.Games.resize(std::size_t(kGame) + 1);
    return App.Games[std::size_t(kGame)];
}

// What a label reads as, to the eye and to a screen reader alike: Qt reads a text that looks like
// markup as markup, and tells a reader what that markup shows.
QString labelReads(QLabel *label)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(label);
    return reader ? reader->text(QAccessible::Name) : QStringLiteral("(no reader)");
}

} // namespace

class TestPlainTexts : public QObject
{
    Q_OBJECT

private slots:
    void labelsShowNamesAsWritten_data()
    {
        QTest::addColumn<Build>("build");
        QTest::newRow("game information")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   return std::make_unique<gamefiles::GameInfoDialog>(0, name, true, QString());
               });
        QTest::newRow("mount commands")
            << Build([](const QString &name) -> std::unique_ptr<QWidget> {
                   game().GameTitle = name;
                   return std::make_unique<windows::MountCommandsWindow>(kGame);
               });
        QTest::newRow("RAM disk") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            game().GameTitle = name;
            return std::make_unique<windows::RamDiskDialog>(kGame, game(), true);
        });
        QTest::newRow("batch file") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<documents::BatchFileDialog>(name + QStringLiteral(".BAT"),
                                                                true);
        });
        QTest::newRow("folder walk") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<ui::FolderWalkWindow>(
                QStringLiteral("/home/ann/") + name, std::make_shared<mounting::WalkProgress>());
        });
        QTest::newRow("run outputs") << Build([](const QString &name) -> std::unique_ptr<QWidget> {
            return std::make_unique<ui::RunOutputsWindow>(
                QStringList {QStringLiteral("/home/ann/") + name});
        });
    }

    void labelsShowNamesAsWritten()
    {
        QFETCH(Build, build);
        for (const QString &name : {QStringLiteral("<b>Games</b>"), QStringLiteral("A<br>B"),
                                    QStringLiteral("&lt;tag&gt;")}) {
            const std::unique_ptr<QWidget> window = build(name);
            int showing = 0;
            for (QLabel *label : window->findChildren<QLabel *>()) {
                if (!label->text().contains(name))
                    continue;
                ++showing;
                QVERIFY2(labelReads(label).contains(name),
                         qPrintable(label->objectName() + QStringLiteral(" reads \"")
                                    + labelReads(label) + QStringLiteral("\" for ") + name));
            }
            QVERIFY2(showing > 0, qPrintable(QStringLiteral("no label shows ") + name));
        }
    }
};

MV_TEST_MAIN(TestPlainTexts)
#include "tst_plaintexts.moc"
