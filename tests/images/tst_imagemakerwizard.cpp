// The image wizard driven offscreen by object name: every route forward and back the way it
// came, the defaults of every opening, the help box only for emulators with IMGMAKE, the folder
// chosen in the folder dialog, an existing file (replaced, or Cancel back to the name), bad names,
// and DOSBox-X's IMGMAKE run with its exact argument list on the fake emulator.
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTest>

#include "common/FileDialogs.h"
#include "common/OffscreenScreen.h"
#include "common/RecordingSink.h"
#include "common/SandboxSetups.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"
#include "common/WindowReports.h"
#include "core/App.h"
#include "core/ProgramMessages.h"
#include "images/BlankImageWriter.h"
#include "images/ImageMakerWizard.h"
#include "images/ImageTexts.h"
#include "platform/Sandbox.h"

using namespace images;

namespace {

template<class T> T *child(QWidget *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no %s", qPrintable(name));
    return found;
}

void press(QWizard *wizard, const char *name)
{
    auto *button = child<QAbstractButton>(wizard, QLatin1String(name));
    QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList recordedArguments(const QString &path)
{
    QStringList args;
    const QJsonObject object = QJsonDocument::fromJson(mvtest::fileBytes(path)).object();
    for (const QJsonValue &v : object.value(QStringLiteral("args")).toArray())
        args << v.toString();
    return args;
}

// Chooses on the page shown what the route needs: "fd", "preset", "mb", "chs".
void choose(ImageMakerWizard *w, const QString &route)
{
    switch (w->currentId()) {
    case 0:
        child<QRadioButton>(
            w, route == QLatin1String("fd") ? QStringLiteral("TypeCb1") : QStringLiteral("TypeCb0"))
            ->click();
        break;
    case 1:
        child<QComboBox>(w, QStringLiteral("FloppysizePopupmenu"))->setCurrentIndex(6);
        break;
    case 2:
        child<QRadioButton>(w,
                            route == QLatin1String("preset") ? QStringLiteral("Hdd_Cb0")
                                                             : QStringLiteral("Hdd_Cb1"))
            ->click();
        break;
    case 3:
        child<QComboBox>(w, QStringLiteral("HddSizePopupmenuOther"))->setCurrentIndex(1);
        break;
    case 4:
        child<QRadioButton>(w,
                            route == QLatin1String("mb") ? QStringLiteral("Hdd_Cstm_Cb0")
                                                         : QStringLiteral("Hdd_Cstm_Cb1"))
            ->click();
        break;
    case 5:
        child<QLineEdit>(w, QStringLiteral("TextField2"))->setText(QStringLiteral("3"));
        break;
    case 6:
        child<QSlider>(w, QStringLiteral("Slider10"))->setValue(615);
        child<QSpinBox>(w, QStringLiteral("UpDownArrows11"))->setValue(4);
        child<QSpinBox>(w, QStringLiteral("UpDownArrows12"))->setValue(17);
        break;
    default:
        break;
    }
}

} // namespace

class TestImageMakerWizard : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mvtest::RecordingSink> m_sink;
    std::unique_ptr<mvtest::FileDialogAnswers> m_dialogs;
    QFont m_font;

    ImageMakerWizard *open()
    {
        auto *wizard = new ImageMakerWizard(EmulatorFacts::fromApp(), m_window.get());
        wizard->setAttribute(Qt::WA_DeleteOnClose);
        wizard->open();
        return wizard;
    }

    // The wizard opened and shown with the application's text at `points`.
    ImageMakerWizard *openShownAt(int points)
    {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
        ImageMakerWizard *w = open();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_font = QApplication::font();
        m_window = std::make_unique<QWidget>();
        m_window->show();
    }
    void cleanupTestCase() { m_window.reset(); }
    void init()
    {
        resetAppForTesting();
        m_dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(m_dir->filePath(QStringLiteral("images")));
        QDir().mkpath(m_dir->filePath(QStringLiteral("chosen")));
        App.PathToimages = m_dir->filePath(QStringLiteral("images"));
        App.CurrentDOSbName = core::EmulatorVariant::DOSBox;
        App.DosbMbStr = core::BuildTag::SVN;
        m_sink = std::make_unique<mvtest::RecordingSink>();
        m_dialogs = std::make_unique<mvtest::FileDialogAnswers>();
    }
    void cleanup()
    {
        m_sink.reset();
        m_dialogs.reset();
        QApplication::setFont(m_font);
    }

    void routes_data();
    void routes();
    void defaultsAtEveryOpening();
    void returnGoesOn();
    void returnInABoxOverItPressesTheFocusedButton();
    void helpBoxByEmulator();
    void existingFile();
    void everyFileReplacedIsNamed_data();
    void everyFileReplacedIsNamed();
    void badNames_data();
    void badNames();
    void batchFileDosCannotName();
    void dosboxXImgMake();
    void imageTheRunDidNotPutIsNotItsOwn();
    void diskTooFullForTheImage();
    void oneSizeOnItsScreen_data();
    void oneSizeOnItsScreen();
    void followsASmallerResolution();
    void sizedToItsPages_data();
    void sizedToItsPages();
    void staleSizeReportAsksNothing();
    void numberFieldsKeepPlainDigits_data();
    void numberFieldsKeepPlainDigits();
};

void TestImageMakerWizard::routes_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QByteArray>("batch");
    QTest::newRow("floppy 720") << "fd" << QList<int> {0, 1, 8} << qint64(720 * 1024)
                                << QByteArray("imgmount a TEST.IMG -t floppy\r\n");
    QTest::newRow("preset 40 MB") << "preset" << QList<int> {0, 2, 3, 8}
                                  << qint64(81) * 16 * 63 * 512
                                  << QByteArray("imgmount d TEST.IMG -t hdd\r\n");
    QTest::newRow("3 MB") << "mb" << QList<int> {0, 2, 4, 5, 8} << qint64(6) * 16 * 63 * 512
                          << QByteArray("imgmount d TEST.IMG -t hdd\r\n");
    QTest::newRow("615/4/17") << "chs" << QList<int> {0, 2, 4, 6, 7, 8}
                              << qint64(615) * 4 * 17 * 512
                              << QByteArray("imgmount d TEST.IMG -t hdd -size 512,17,4,615\r\n");
}

void TestImageMakerWizard::routes()
{
    QFETCH(QString, route);
    QFETCH(QList<int>, pages);
    QFETCH(qint64, bytes);
    QFETCH(QByteArray, batch);
    ImageMakerWizard *w = open();
    QCOMPARE(w->currentId(), 0);
    for (int i = 0; i + 1 < pages.size(); ++i) {
        choose(w, route);
        QVERIFY(!child<QAbstractButton>(w, QStringLiteral("ImgMakeOkBtn0"))->isVisible());
        press(w, "NextBtn1");
        QCOMPARE(w->currentId(), pages[i + 1]);
    }
    // Back retraces the pages visited, then forward again keeps every choice.
    for (int i = int(pages.size()) - 1; i > 0; --i) {
        press(w, "NextBtn0");
        QCOMPARE(w->currentId(), pages[i - 1]);
    }
    for (int i = 0; i + 1 < pages.size(); ++i)
        press(w, "NextBtn1");
    QCOMPARE(w->currentId(), 8);
    QVERIFY(!child<QAbstractButton>(w, QStringLiteral("NextBtn1"))->isVisible());
    QCOMPARE(w->request().PrefPage8, qint64(pages[pages.size() - 2]));
    QVERIFY(child<QLineEdit>(w, QStringLiteral("TextField1"))->isReadOnly());
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("TextField3"))->text(), QStringLiteral("Test"));
    // The batch-file box toggles by Space and by a click on its caption, which wraps in a
    // narrow window.
    auto *batchFile = child<QCheckBox>(w, QStringLiteral("ImgMakeCb0"));
    batchFile->setFocus();
    QTest::keyClick(batchFile, Qt::Key_Space);
    QVERIFY(batchFile->isChecked());
    QTest::keyClick(batchFile, Qt::Key_Space);
    QVERIFY(!batchFile->isChecked());
    const auto *caption = batchFile->findChild<QLabel *>();
    QVERIFY(caption && caption->isVisible());
    QCOMPARE(caption->text(), images::ImgMakeCreateBatfileText());
    QTest::mouseClick(batchFile, Qt::LeftButton, {}, caption->geometry().center());
    QVERIFY(batchFile->isChecked());
    QVERIFY(batchFile->heightForWidth(batchFile->width() / 3) > batchFile->height());
    // The program writes this image itself: no emulator is named for it.
    QCOMPARE(child<QLabel>(w, QStringLiteral("ImgMakeLabel20"))->text(),
             QStringLiteral("Click 'Finish' to create the disk image."));
    press(w, "ImgMakeOkBtn0");
    QTRY_VERIFY(!w->isVisible());
    const QString image = m_dir->filePath(QStringLiteral("images/Test.img"));
    QCOMPARE(QFileInfo(image).size(), bytes);
    QCOMPARE(mvtest::fileBytes(m_dir->filePath(QStringLiteral("images/Test.bat"))), batch);
    QCOMPARE(m_sink->messages.size(), 1);
    QVERIFY(m_sink->messages[0].contains(image));
    // A success is a plain message.
    QVERIFY(m_sink->warnings.isEmpty());
}

void TestImageMakerWizard::defaultsAtEveryOpening()
{
    ImageMakerWizard *w = open();
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("TextField1"))->text(),
             m_dir->filePath(QStringLiteral("images")));
    child<QRadioButton>(w, QStringLiteral("TypeCb1"))->click();
    press(w, "NextBtn1");
    child<QComboBox>(w, QStringLiteral("FloppysizePopupmenu"))->setCurrentIndex(9);
    child<QCheckBox>(w, QStringLiteral("NoFs_Cb0"))->click();
    // The four boxes are one choice.
    QVERIFY(child<QCheckBox>(w, QStringLiteral("NoFs_Cb3"))->isChecked());
    press(w, "NextBtn1");
    // Browse opens the folder dialog on the base images folder; the folder chosen there is taken.
    m_dialogs->answer(m_dir->filePath(QStringLiteral("chosen")));
    press(w, "BrowseBtn");
    QCOMPARE(m_dialogs->startFolders, QStringList {m_dir->filePath(QStringLiteral("images"))});
    QCOMPARE(m_dialogs->titles, QStringList {QStringLiteral("Select a folder")});
    QCOMPARE(w->request().folder, m_dir->filePath(QStringLiteral("chosen")));
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("TextField1"))->text(),
             m_dir->filePath(QStringLiteral("chosen")));
    // Cancel in the dialog keeps the folder. The dialog opens in the base images folder again,
    // not in the folder chosen last.
    m_dialogs->answer(QString());
    press(w, "BrowseBtn");
    QCOMPARE(m_dialogs->titles.size(), 2);
    QCOMPARE(m_dialogs->startFolders.value(1), m_dir->filePath(QStringLiteral("images")));
    QCOMPARE(w->request().folder, m_dir->filePath(QStringLiteral("chosen")));
    child<QLineEdit>(w, QStringLiteral("TextField3"))->setText(QStringLiteral("Other"));
    press(w, "ImgMakeOkBtn1");
    QTRY_VERIFY(!w->isVisible());
    QVERIFY(m_sink->messages.isEmpty());
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("chosen"))).isEmpty());

    // Everything but the folder starts afresh.
    w = open();
    ImageRequest expected;
    expected.folder = m_dir->filePath(QStringLiteral("chosen"));
    QCOMPARE(w->request(), expected);
    QVERIFY(child<QRadioButton>(w, QStringLiteral("TypeCb0"))->isChecked());
    QCOMPARE(child<QComboBox>(w, QStringLiteral("FloppysizePopupmenu"))->currentIndex(), 0);
    QVERIFY(!child<QCheckBox>(w, QStringLiteral("NoFs_Cb0"))->isChecked());
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("TextField2"))->text(), QStringLiteral("10"));
    QCOMPARE(child<QSpinBox>(w, QStringLiteral("UpDownArrows10"))->value(), 1);
    QCOMPARE(child<QSpinBox>(w, QStringLiteral("UpDownArrows11"))->maximum(), 16);
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("TextField3"))->text(), QStringLiteral("Test"));
    w->reject();
}

// Return takes the wizard a step on wherever the focus stands, also on another of its buttons.
void TestImageMakerWizard::returnGoesOn()
{
    ImageMakerWizard *w = open();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *floppy = child<QRadioButton>(w, QStringLiteral("TypeCb1"));
    floppy->click();
    floppy->setFocus();
    QTest::keyClick(floppy, Qt::Key_Return);
    QCOMPARE(w->currentId(), 1);
    auto *back = child<QAbstractButton>(w, QStringLiteral("NextBtn0"));
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Return);
    QVERIFY2(w->currentId() > 1, qPrintable(QString::number(w->currentId())));
    w->reject();
}

// A question open over the wizard keeps Return for the button with the keyboard, also once the
// wizard has shown again (restored after it was minimised with the question open).
void TestImageMakerWizard::returnInABoxOverItPressesTheFocusedButton()
{
    ImageMakerWizard *w = open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *box
        = new QMessageBox(QMessageBox::Question, QStringLiteral("Replace?"),
                          QStringLiteral("Replace?"), QMessageBox::Ok | QMessageBox::Cancel, w);
    box->setDefaultButton(QMessageBox::Ok);
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    w->setWindowState(Qt::WindowMinimized);
    w->setWindowState(Qt::WindowNoState);
    QAbstractButton *cancel = box->button(QMessageBox::Cancel);
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    QCOMPARE(box->clickedButton(), cancel);
    w->reject();
}

void TestImageMakerWizard::helpBoxByEmulator()
{
    ImageMakerWizard *w = open();
    // Debian's 0.74-3 has no IMGMAKE to show help for.
    QVERIFY(!child<QCheckBox>(w, QStringLiteral("ImgMakeCb1"))->isVisibleTo(w));
    QVERIFY(!child<QLabel>(w, QStringLiteral("ImgMakeLabel0"))->isVisibleTo(w));
    QVERIFY(child<QComboBox>(w, QStringLiteral("HddSizePopupmenuOther"))->isVisibleTo(w)
            || w->currentId() == 0);
    w->reject();

    App.CurrentDOSbName = core::EmulatorVariant::Vadi;
    App.DosbMbStr = core::BuildTag::Vadi;
    w = open();
    QVERIFY(!child<QCheckBox>(w, QStringLiteral("ImgMakeCb1"))->isVisibleTo(w));
    // No warning follows the opening on the event loop either.
    QTest::qWait(20);
    QVERIFY(m_sink->messages.isEmpty());
    w->reject();
    // The Vadi build is warned of a blank in the folder when the wizard opens.
    App.PathtoimgMakeimage = m_dir->filePath(QStringLiteral("two words"));
    w = open();
    QTRY_COMPARE(m_sink->messages.size(), 1);
    QVERIFY(m_sink->messages[0].startsWith(QStringLiteral("Sorry, the Vadi build")));
    w->reject();
    App.PathtoimgMakeimage = m_dir->filePath(QStringLiteral("images"));

    App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
    App.DosbMbStr = core::BuildTag::DosboxX;
    w = open();
    auto *help = child<QCheckBox>(w, QStringLiteral("ImgMakeCb1"));
    QVERIFY(help->isVisibleTo(w));
    help->click();
    QVERIFY(!child<QWidget>(w, QStringLiteral("GroupBox1"))->isEnabled());
    QVERIFY(child<QAbstractButton>(w, QStringLiteral("ImgMakeOkBtn0"))->isVisible());
    QVERIFY(!child<QAbstractButton>(w, QStringLiteral("NextBtn1"))->isVisible());
    help->click();
    QVERIFY(child<QAbstractButton>(w, QStringLiteral("NextBtn1"))->isVisible());
    QCOMPARE(child<QSpinBox>(w, QStringLiteral("UpDownArrows11"))->maximum(), 255);
    w->reject();
}

void TestImageMakerWizard::existingFile()
{
    const QString image = m_dir->filePath(QStringLiteral("images/Test.img"));
    QVERIFY(mvtest::writeFile(image, "old"));
    ImageMakerWizard *w = open();
    child<QRadioButton>(w, QStringLiteral("TypeCb1"))->click();
    press(w, "NextBtn1");
    press(w, "NextBtn1");
    // Cancel in the question: back on the last page with the name, nothing written.
    m_sink->answers = {1};
    press(w, "ImgMakeOkBtn0");
    QCOMPARE(m_sink->questions.size(), 1);
    QVERIFY(m_sink->questions[0].contains(image));
    // Replacing loses the old image: the question warns.
    QCOMPARE(m_sink->lossQuestions, m_sink->questions);
    QVERIFY(w->isVisible());
    QCOMPARE(w->currentId(), 8);
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("TextField3"))->text(), QStringLiteral("Test"));
    QCOMPARE(mvtest::fileBytes(image), QByteArray("old"));
    // OK in the question: replaced by a whole new image.
    m_sink->answers = {0};
    press(w, "ImgMakeOkBtn0");
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(QFileInfo(image).size(), 160 * 1024);
}

// The question before a replacement names every file that OK replaces, a batch file beside the
// image too, and a link standing under either name; Cancel leaves each as it was.
void TestImageMakerWizard::everyFileReplacedIsNamed_data()
{
    QTest::addColumn<QStringList>("there"); // of Test.img and Test.bat; "->" makes a dangling link
    QTest::addColumn<QStringList>("named");
    QTest::newRow("image and batch file")
        << QStringList {"Test.img", "Test.bat"} << QStringList {"Test.img", "Test.bat"};
    QTest::newRow("batch file only") << QStringList {"Test.bat"} << QStringList {"Test.bat"};
    QTest::newRow("a link to nothing as the image")
        << QStringList {"->Test.img"} << QStringList {"Test.img"};
}

void TestImageMakerWizard::everyFileReplacedIsNamed()
{
    QFETCH(QStringList, there);
    QFETCH(QStringList, named);
    const QDir images(m_dir->filePath(QStringLiteral("images")));
    const QString away = m_dir->filePath(QStringLiteral("away"));
    for (QString name : there) {
        if (name.startsWith(QLatin1String("->")))
            QVERIFY(QFile::link(away, images.filePath(name.remove(0, 2))));
        else
            QVERIFY(mvtest::writeFile(images.filePath(name), "the user's"));
    }
    ImageMakerWizard *w = open();
    child<QRadioButton>(w, QStringLiteral("TypeCb1"))->click();
    press(w, "NextBtn1");
    press(w, "NextBtn1");
    child<QCheckBox>(w, QStringLiteral("ImgMakeCb0"))->setChecked(true);
    m_sink->answers = {1};
    press(w, "ImgMakeOkBtn0");
    QCOMPARE(m_sink->lossQuestions.size(), 1);
    for (const QString &name : named)
        QVERIFY2(m_sink->lossQuestions[0].contains(images.filePath(name)),
                 qPrintable(m_sink->lossQuestions[0]));
    QVERIFY(w->isVisible());
    QVERIFY(!QFileInfo::exists(away));
    for (const QString &name : there) {
        if (!name.startsWith(QLatin1String("->")))
            QCOMPARE(mvtest::fileBytes(images.filePath(name)), QByteArray("the user's"));
    }
    m_sink->answers = {0};
    press(w, "ImgMakeOkBtn0");
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(mvtest::fileBytes(images.filePath(QStringLiteral("Test.bat"))),
             QByteArray("imgmount a TEST.IMG -t floppy\r\n"));
}

void TestImageMakerWizard::badNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("300 characters") << QString(300, u'n');
    QTest::newRow("double quote") << "My \"Best\" Disk";
}

void TestImageMakerWizard::badNames()
{
    QFETCH(QString, name);
    ImageMakerWizard *w = open();
    child<QRadioButton>(w, QStringLiteral("TypeCb1"))->click();
    press(w, "NextBtn1");
    press(w, "NextBtn1");
    child<QLineEdit>(w, QStringLiteral("TextField3"))->setText(name);
    press(w, "ImgMakeOkBtn0");
    QCOMPARE(m_sink->messages.size(), 1);
    QVERIFY(w->isVisible());
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("images"))).isEmpty());
    // A folder that has gone since it was chosen is told too.
    child<QLineEdit>(w, QStringLiteral("TextField3"))->setText(QStringLiteral("Fine"));
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("images"))).removeRecursively());
    press(w, "ImgMakeOkBtn0");
    QCOMPARE(m_sink->messages.size(), 2);
    QVERIFY(m_sink->messages[1].contains(QStringLiteral("does not exist")));
    // A refusal warns.
    QCOMPARE(m_sink->warnings, m_sink->messages);
    w->reject();
}

// The image is made; the user is told why no batch file lies beside it.
void TestImageMakerWizard::batchFileDosCannotName()
{
    ImageMakerWizard *w = open();
    child<QRadioButton>(w, QStringLiteral("TypeCb1"))->click();
    press(w, "NextBtn1");
    press(w, "NextBtn1");
    child<QLineEdit>(w, QStringLiteral("TextField3"))->setText(QStringLiteral("\u00dcbung"));
    child<QAbstractButton>(w, QStringLiteral("ImgMakeCb0"))->setChecked(true);
    press(w, "ImgMakeOkBtn0");
    QTRY_VERIFY(!w->isVisible());
    const QString image = m_dir->filePath(QStringLiteral("images/\u00dcbung.img"));
    QVERIFY(QFileInfo::exists(image));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("images/\u00dcbung.bat"))));
    QCOMPARE(m_sink->warnings.size(), 1);
    QVERIFY2(m_sink->warnings[0].endsWith(core::replacePlaceholder(
                 batchNameUnreachableText(), u"#Path", QDir::toNativeSeparators(image))),
             qPrintable(m_sink->warnings[0]));
}

void TestImageMakerWizard::dosboxXImgMake()
{
    const QString record = m_dir->filePath(QStringLiteral("record.json"));
    qputenv("MV_FAKE_RECORD", record.toLocal8Bit());
    App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
    App.DosbMbStr = core::BuildTag::DosboxX;
    App.dbCreationdate = QStringLiteral("2021");
    App.PathToDbx = QStringLiteral(MV_FAKE_EMULATOR);

    // The 8 GB preset needs FAT32: the emulator's IMGMAKE makes it.
    ImageMakerWizard *w = open();
    // The wizard closes and goes once the emulator is started.
    const QPointer<ImageMakerWizard> started(w);
    press(w, "NextBtn1");
    press(w, "NextBtn1");
    QCOMPARE(w->currentId(), 3);
    QVERIFY(!child<QComboBox>(w, QStringLiteral("HddSizePopupmenuOther"))->isVisibleTo(w));
    child<QComboBox>(w, QStringLiteral("HddSizePopupmenuDbx1"))->setCurrentIndex(1);
    QVERIFY(child<QComboBox>(w, QStringLiteral("HddSizePopupmenuDbx3"))->isVisibleTo(w));
    child<QComboBox>(w, QStringLiteral("HddSizePopupmenuDbx3"))->setCurrentIndex(3);
    // The unit stands in its popup; the label beside it does not say it again.
    QCOMPARE(child<QLabel>(w, QStringLiteral("ImgMakeLabel7"))->text(),
             QStringLiteral("(hd_8gig)"));
    child<QCheckBox>(w, QStringLiteral("NoFs_Cb1"))->click();
    press(w, "NextBtn1");
    child<QCheckBox>(w, QStringLiteral("ImgMakeCb0"))->click();
    QCOMPARE(child<QLabel>(w, QStringLiteral("ImgMakeLabel20"))->text(),
             QStringLiteral("Click 'Finish' to create the disk image (DOSBox-X runs its IMGMAKE "
                            "command to make it)."));
    // The emulator's shell would take "%" for the start of a variable.
    child<QLineEdit>(w, QStringLiteral("TextField3"))->setText(QStringLiteral("My 100% Disk"));
    press(w, "ImgMakeOkBtn0");
    QTRY_VERIFY2(QFile::exists(record), qPrintable(m_sink->messages.join(u'\n')));
    // The emulator's version is asked first (recorded too), then the image is made.
    // In the namespace the target folder lies where no path of the computer leads, and the
    // command names it there.
    const QString path = m_dir->filePath(QStringLiteral("images/My 100%% Disk.img"));
    QTRY_VERIFY(recordedArguments(record).size() == 3);
    const QStringList recorded = recordedArguments(record);
    QCOMPARE(recorded.mid(0, 2), (QStringList {"-nopromptfolder", "-c"}));
    if (platform::sandboxMode() == platform::SandboxMode::Namespace)
        QVERIFY2(
            recorded.at(2).startsWith(QLatin1String("IMGMAKE \"/run/morvalinth/"))
                && recorded.at(2).endsWith(QLatin1String("/My 100%% Disk.img\" -t hd_8gig -nofs")),
            qPrintable(recorded.at(2)));
    else
        QCOMPARE(recorded.at(2), "IMGMAKE \"" + path + "\" -t hd_8gig -nofs");
    QTRY_VERIFY(!started || !started->isVisible());

    // The help screen instead.
    QFile::remove(record);
    w = open();
    child<QCheckBox>(w, QStringLiteral("ImgMakeCb1"))->click();
    press(w, "ImgMakeOkBtn0");
    QTRY_VERIFY(QFile::exists(record));
    QTRY_COMPARE(recordedArguments(record),
                 (QStringList {"-nopromptfolder", "-c", "cls", "-c", "IMGMAKE -?"}));
    qunsetenv("MV_FAKE_RECORD");
}

// A held run writes IMGMAKE's image into a folder of its own, and the image reaches the chosen
// folder only as the run's outputs are put there. A file of the image's name that came there
// otherwise while the run went on (another program's, or one the user made meanwhile) is not the
// run's: the run made no image, and no batch file is written beside that file.
void TestImageMakerWizard::imageTheRunDidNotPutIsNotItsOwn()
{
    // In the namespace the image's path is short; the kernel ruleset's run names it in its home,
    // too long for IMGMAKE below the test's temporary folder. Both wait for the outputs alike.
    MV_REQUIRE_RUN_MODE(platform::SandboxMode::Namespace);
    mvtest::holdRunsIn(platform::SandboxMode::Namespace);
    const auto sandboxBack = qScopeGuard([] {
        mvtest::holdRunsIn(std::nullopt);
        qunsetenv("MV_FAKE_RECORD");
        qunsetenv("MV_FAKE_SLEEP_MS");
        qunsetenv("MV_FAKE_OUTPUT");
    });
    const QString record = m_dir->filePath(QStringLiteral("record.json"));
    qputenv("MV_FAKE_RECORD", record.toLocal8Bit());
    qputenv("MV_FAKE_SLEEP_MS", "1500");
    qputenv("MV_FAKE_OUTPUT",
            "DOSBox-X version 2022.08.0 SDL2, copyright 2011-2022 The DOSBox-X "
            "Team.");
    App.CurrentDOSbName = core::EmulatorVariant::DbxExec;
    App.DosbMbStr = core::BuildTag::DosboxX;
    App.dbCreationdate = QStringLiteral("2021");
    App.PathToDbx = QStringLiteral(MV_FAKE_EMULATOR);

    // The 8 GB preset without a file system, with its batch file.
    ImageMakerWizard *w = open();
    press(w, "NextBtn1");
    press(w, "NextBtn1");
    child<QComboBox>(w, QStringLiteral("HddSizePopupmenuDbx1"))->setCurrentIndex(1);
    child<QComboBox>(w, QStringLiteral("HddSizePopupmenuDbx3"))->setCurrentIndex(3);
    child<QCheckBox>(w, QStringLiteral("NoFs_Cb1"))->click();
    press(w, "NextBtn1");
    child<QCheckBox>(w, QStringLiteral("ImgMakeCb0"))->click();
    child<QLineEdit>(w, QStringLiteral("TextField3"))->setText(QStringLiteral("Meanwhile"));
    press(w, "ImgMakeOkBtn0");
    // The image run has started once its IMGMAKE line is recorded.
    QTRY_VERIFY2_WITH_TIMEOUT(recordedArguments(record).size() == 3,
                              qPrintable(m_sink->messages.join(u'\n')), 15000);

    const QString folder = m_dir->filePath(QStringLiteral("images"));
    const QString image = imagePathFor(folder, QStringLiteral("Meanwhile"));
    BlankImageLayout layout;
    layout.geometry = {1023, 255, 63};
    layout.fileSystem = false;
    {
        QFile other(image);
        QVERIFY(other.open(QIODevice::WriteOnly));
        QVERIFY(other.resize(imageBytes(layout)));
    }
    const QString madeNone = emulatorMadeNoImageText().section(u'#', 0, 0);
    const auto toldNoImage = [&] {
        return std::any_of(m_sink->warnings.begin(), m_sink->warnings.end(),
                           [&](const QString &warning) {
                               return warning.startsWith(QStringLiteral("DOSBox-X") + madeNone);
                           });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(toldNoImage(), qPrintable(m_sink->messages.join(u'\n')), 15000);
    QVERIFY(!QFileInfo::exists(batchPathFor(folder, QStringLiteral("Meanwhile"))));
    QCOMPARE(QFileInfo(image).size(), imageBytes(layout));
}

// A disk with a few kilobytes left takes the first sectors of a 2.88 MB floppy, and a sparse file
// would look whole; DOS's writes into it would fail later. The wizard tells the full disk instead
// and leaves nothing behind. Mounting the small disk needs root; elsewhere the test skips.
void TestImageMakerWizard::diskTooFullForTheImage()
{
    const QString folder = m_dir->filePath(QStringLiteral("images"));
    if (QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=1m"), QStringLiteral("tmpfs"), folder})
        != 0)
        QSKIP("A tmpfs cannot be mounted here (it needs root).");
    const auto unmount
        = qScopeGuard([folder] { QProcess::execute(QStringLiteral("umount"), {folder}); });
    {
        // All but 12 KB taken.
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const qint64 take = QStorageInfo(folder).bytesAvailable() - 12 * 1024;
        QVERIFY(take > 0);
        QCOMPARE(filler.write(QByteArray(take, 'f')), take);
        QVERIFY(filler.flush());
    }
    QVERIFY(QStorageInfo(folder).bytesAvailable() <= 12 * 1024);

    ImageMakerWizard *w = open();
    child<QRadioButton>(w, QStringLiteral("TypeCb1"))->click();
    press(w, "NextBtn1");
    auto *sizes = child<QComboBox>(w, QStringLiteral("FloppysizePopupmenu"));
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("2880")));
    QCOMPARE(sizes->currentText(), QStringLiteral("2880"));
    press(w, "NextBtn1");
    child<QLineEdit>(w, QStringLiteral("TextField3"))->setText(QStringLiteral("Full"));
    press(w, "ImgMakeOkBtn0");
    QCOMPARE(m_sink->messages.size(), 1);
    QVERIFY2(!m_sink->messages[0].contains(QLatin1String("has been created")),
             qPrintable(m_sink->messages[0]));
    QVERIFY2(m_sink->messages[0].contains(QLatin1String("No space left on device")),
             qPrintable(m_sink->messages[0]));
    QVERIFY(w->isVisible());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {"filler"});
    w->reject();
}

void TestImageMakerWizard::oneSizeOnItsScreen_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("standard text size") << 10;
    QTest::newRow("larger than the screen holds") << 40;
}

// The wizard opens as large as its largest page needs and keeps that size from page to page, but
// it never stands larger than its screen, whatever its text size.
void TestImageMakerWizard::oneSizeOnItsScreen()
{
    QFETCH(int, points);
    ImageMakerWizard *w = openShownAt(points);
    QVERIFY(w);
    const QSize opened = w->size();
    const QSize room = w->screen()->availableSize();
    QVERIFY2(w->frameGeometry().width() <= room.width()
                 && w->frameGeometry().height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(opened.width()).arg(opened.height())));
    for (int step = 0; step < 8 && w->currentId() != 8; ++step) {
        choose(w, QStringLiteral("chs"));
        w->next();
        QCOMPARE(w->size(), opened);
    }
    QCOMPARE(w->currentId(), 8);
    w->reject();
}

// A screen whose resolution drops under the wizard: the least size it takes from its pages, as far
// as the screen allows, follows the smaller screen, and the wizard stands whole on it.
void TestImageMakerWizard::followsASmallerResolution()
{
    ImageMakerWizard *w = openShownAt(m_font.pointSize());
    QVERIFY(w);
    QCoreApplication::processEvents();
    mvtest::ScreenGeometryOver screen(w->screen());
    const QRect smaller(0, 0, w->minimumWidth() * 4 / 5, w->minimumHeight() * 2 / 3);
    screen.change(smaller);
    QTest::qWait(20);
    QVERIFY2(smaller.contains(w->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    w->reject();
}

void TestImageMakerWizard::sizedToItsPages_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("standard text size") << 10;
    QTest::newRow("larger text size") << 14;
}

// The wizard is as tall as its tallest page needs at the width it has, not taller: the room a
// page has is filled by the tallest one; made narrower, it grows so that every page stays whole.
void TestImageMakerWizard::sizedToItsPages()
{
    QFETCH(int, points);
    ImageMakerWizard *w = openShownAt(points);
    QVERIFY(w);
    const auto tallest = [w] {
        int needed = 0;
        for (const QWizardPage *page : w->findChildren<QWizardPage *>())
            needed = qMax(needed, page->heightForWidth(w->currentPage()->width()));
        return needed;
    };
    const int line = QFontMetrics(QApplication::font()).height();
    QVERIFY2(tallest() <= w->currentPage()->height()
                 && w->currentPage()->height() - tallest() <= line,
             qPrintable(QStringLiteral("pages need %1 px, have %2")
                            .arg(tallest())
                            .arg(w->currentPage()->height())));
    w->resize(w->minimumWidth(), w->height());
    QTRY_COMPARE(w->width(), w->minimumWidth());
    QTRY_VERIFY2(tallest() <= w->currentPage()->height(),
                 qPrintable(QStringLiteral("pages need %1 px, have %2")
                                .arg(tallest())
                                .arg(w->currentPage()->height())));
    w->reject();
}

// Told by the window system of the size it was made with, below its least size, the wizard asks
// for nothing: its pages' least height at that width would have held it tall ever after.
void TestImageMakerWizard::staleSizeReportAsksNothing()
{
    ImageMakerWizard *w = openShownAt(m_font.pointSize());
    QVERIFY(w);
    QCoreApplication::processEvents();
    const QString answer = mvtest::answerToAStaleSize(w);
    QVERIFY2(answer.isEmpty(), qPrintable(answer));
    w->reject();
}

// The geometry's three fields show and take plain digits, as the size field beside them and the
// program's other number fields do, whatever digits the desktop's locale writes.
void TestImageMakerWizard::numberFieldsKeepPlainDigits_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *name : {"en_US", "ar_EG", "fa_IR"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestImageMakerWizard::numberFieldsKeepPlainDigits()
{
    QFETCH(QString, locale);
    const QLocale before;
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(locale));
    ImageMakerWizard *w = open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Through the size in megabytes to the geometry, as the user goes.
    for (const int page : {0, 2, 4}) {
        QCOMPARE(w->currentId(), page);
        choose(w, QStringLiteral("chs"));
        press(w, "NextBtn1");
    }
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("TextField2"))->text(), QStringLiteral("10"));
    QCOMPARE(w->currentId(), 6);
    const QStringList typed {QStringLiteral("615"), QStringLiteral("4"), QStringLiteral("17")};
    for (int i = 0; i < 3; ++i) {
        auto *field = child<QSpinBox>(w, QStringLiteral("UpDownArrows1%1").arg(i));
        QVERIFY(field->isVisible());
        QCOMPARE(field->text(), QStringLiteral("1"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed.at(i));
        QCOMPARE(field->text(), typed.at(i));
    }
    QCOMPARE(w->request().HdSizeCyl, qint64(615));
    QCOMPARE(w->request().HdSizeHeads, qint64(4));
    QCOMPARE(w->request().HdSizeSectors, qint64(17));
    w->reject();
}

MV_TEST_MAIN(TestImageMakerWizard)

#include "tst_imagemakerwizard.moc"
