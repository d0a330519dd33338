#include "preferences/PreferencesWindow.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "data/PreferencesFile.h"
#include "emulator/EmulatorRun.h"
#include "preferences/BaseDriveCPage.h"
#include "preferences/EmulatorOptionsPage.h"
#include "preferences/EmulatorPathsPage.h"
#include "preferences/KeyboardDefaults.h"
#include "preferences/KeyboardDefaultsPage.h"
#include "preferences/PreferencesTexts.h"
#include "preferences/ProgramSettingsPage.h"
#include "ui/Pictures.h"
#include "ui/TileKeys.h"
#include "ui/WindowFit.h"

namespace preferences {

namespace {
QPointer<PreferencesWindow> openWindow;
} // namespace

PreferencesWindow::PreferencesWindow(QWidget *parent)
    : QDialog(parent)
    , m_values(loadPreferencesValues())
    , m_loaded(m_values)
{
    setObjectName(QStringLiteral("PrefsWindow"));
    ui::keepTextsWhole(this);
    // The pages' width, and the width they were widened to, are bounded by the screen's, which a
    // new resolution changes.
    ui::refitForScreenRoom(this, this, [this] {
        m_widenedTo = 0;
        fitShownPage();
    });
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("ToolbarPrefs1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(32, 32));
    m_pageActions = new QActionGroup(this);
    m_pageActions->setExclusive(true);
    static const char *const names[]
        = {"PrefsToolitemDbPathes", "PrefsToolitemDbOptions", "PrefsToolitemMvSettings",
           "PrefsToolitemKbd", "PrefsToolitemBaseC"};
    // The program's own settings show the program's icon, with its drawing for every size.
    static const char *const pictures[]
        = {"db_path2", "db32", nullptr, "TbMainKbd", "TbHdd864Dark"};
    for (int i = 0; i < 5; ++i) {
        m_actions[i] = m_toolbar->addAction(
            pictures[i] ? ui::pictureIcon(QLatin1String(pictures[i])) : ui::programIcon(),
            QString());
        m_actions[i]->setObjectName(QString::fromLatin1(names[i]));
        if (QWidget *button = m_toolbar->widgetForAction(m_actions[i]))
            button->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Button"));
        m_actions[i]->setCheckable(true);
        m_pageActions->addAction(m_actions[i]);
        // Checked is chosen, by a click or by a screen reader's toggle action alike.
        connect(m_actions[i], &QAction::toggled, this, [this, i](bool checked) {
            // The page shown checks its own tile.
            if (!checked || m_pages->currentIndex() == i)
                return;
            App.LastPrefsTbVar[0] = i;
            showPage(static_cast<Page>(i));
        });
    }
    ui::reachToolbarByKeyboard(m_toolbar);
    // 0.65 knows no keyboard layouts.
    m_actions[3]->setEnabled(keyboardPageOffered(App.vv));

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_keyboard = new KeyboardDefaultsPage(EmulatorFacts::fromApp(), m_pages);
    m_editors[0] = new EmulatorPathsPage(m_pages);
    m_editors[1] = new EmulatorOptionsPage(m_pages);
    m_editors[2] = new ProgramSettingsPage(m_pages);
    m_editors[3] = m_keyboard;
    m_editors[4] = new BaseDriveCPage(m_pages);
    for (PreferencesPage *editor : m_editors) {
        m_pages->addWidget(editor);
        editor->installEventFilter(this);
    }

    // It stands in the row of OK and Cancel, at its left end, offered with the keyboard page
    // only.
    m_setAllKeyboards = new QPushButton(this);
    m_setAllKeyboards->setObjectName(QStringLiteral("RestKbdLayoutBtn"));
    m_setAllKeyboards->setAutoDefault(false);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("PrefsButtons"));
    m_buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton0"));
    m_buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("OKButton1"));
    // A click on Cancel leaves the focus where it is: taking it would check what the field with
    // the focus holds, and a refusal shown then would swallow the click.
    m_buttons->button(QDialogButtonBox::Cancel)->setFocusPolicy(Qt::TabFocus);
    connect(m_setAllKeyboards, &QPushButton::clicked, this, [this] { m_keyboard->setAllGames(); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PreferencesWindow::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PreferencesWindow::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_pages);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_setAllKeyboards);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_buttons);
    layout->addLayout(buttonRow);

    for (PreferencesPage *editor : m_editors)
        editor->load(m_values);
    auto *paths = static_cast<EmulatorPathsPage *>(m_editors[0]);
    const auto showVersion = [this, paths] {
        for (PreferencesPage *editor : m_editors)
            editor->showEmulatorVersion(paths->shownVersionNumber());
    };
    connect(paths, &EmulatorPathsPage::emulatorChosen, this, showVersion);
    showVersion();
    retranslate();
    Page first = pageFor(App.LastPrefsTbVar[0]);
    if (first == Page::Keyboard && !m_actions[3]->isEnabled())
        first = Page::EmulatorPaths;
    showPage(first);

    // The runs tell when they start and end, so nothing polls the process list.
    emulator::Runs &runs = emulator::Runs::instance();
    for (emulator::EmulatorRun *run : runs.running())
        watchRun(run);
    connect(&runs, &emulator::Runs::runStarted, this, [this](emulator::EmulatorRun *run) {
        watchRun(run);
        updateRunning();
    });
    updateRunning();
}

void PreferencesWindow::watchRun(QObject *run)
{
    auto *emulatorRun = static_cast<emulator::EmulatorRun *>(run);
    connect(emulatorRun, &emulator::EmulatorRun::ended, this, &PreferencesWindow::updateRunning,
            Qt::UniqueConnection);
    connect(emulatorRun, &QObject::destroyed, this, &PreferencesWindow::updateRunning,
            Qt::UniqueConnection);
}

void PreferencesWindow::updateRunning()
{
    bool running = false;
    // A run just made current has not started yet but is about to: it counts as going.
    emulator::EmulatorRun *current = emulator::Runs::instance().current();
    if (current && !current->hasEnded())
        running = true;
    if (!emulator::Runs::instance().running().isEmpty())
        running = true;
    for (PreferencesPage *editor : m_editors)
        editor->setEmulatorRunning(running);
}

Page PreferencesWindow::page() const
{
    return static_cast<Page>(m_pages->currentIndex());
}

void PreferencesWindow::showPage(Page page)
{
    const int index = static_cast<int>(page);
    // Only the page shown counts for the window's size, so the window fits the page.
    for (int i = 0; i < m_pages->count(); ++i) {
        m_pages->widget(i)->setSizePolicy(
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored,
            i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    // The keyboard page's button comes before the page: the Tab order is put in reading order as
    // the page comes on screen, with the button in its row.
    m_setAllKeyboards->setVisible(page == Page::Keyboard);
    m_setAllKeyboards->setEnabled(page == Page::Keyboard);
    m_pages->setCurrentIndex(index);
    m_actions[index]->setChecked(true);
    m_widenedTo = 0;
    fitShownPage();
}

bool PreferencesWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A page that shows or hides a note (an emulator starts running), or whose list follows a
    // larger or smaller text size, asks for another height, and may be wider or narrower. Its
    // list takes its new size only once its rows are laid out again, which may come after the
    // window was fitted to the text size: the width is looked at again then too.
    if (event->type() == QEvent::LayoutRequest && watched == m_pages->currentWidget()) {
        QWidget *shown = m_pages->currentWidget();
        const int atWidth
            = shown->hasHeightForWidth() ? shown->heightForWidth(m_pages->width()) : -1;
        // A page widened to fit the screen has the height of its texts at the width it got.
        const int needed = m_widenedTo > 0 ? std::max(shown->minimumSizeHint().height(), atWidth)
                                           : std::max(shown->sizeHint().height(), atWidth);
        if (needed != m_pages->height() || widestPageWidth() != m_widestPage
            || App.ShTSize[1] != m_widenedAtTextSize)
            QMetaObject::invokeMethod(this, &PreferencesWindow::fitShownPage, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

int PreferencesWindow::widestPageWidth() const
{
    // The window keeps the width of its widest page, so that it does not jump from page to page.
    int widest = 0;
    for (int i = 0; i < m_pages->count(); ++i)
        widest = std::max(widest, m_pages->widget(i)->sizeHint().width());
    return widest;
}

void PreferencesWindow::fitShownPage()
{
    // The stack asks every page for its height at a width, hidden ones too, so a narrow page
    // would grow to the height a wide page's wrapped texts take there: it gets its own height.
    QWidget *shown = m_pages->currentWidget();
    if (!shown)
        return;
    const int widest = widestPageWidth();
    // The width a page was widened to for its screen holds until the pages' widths or the
    // lists' text size change, or another page shows: measured afresh at every fit, the page's
    // list would wrap its rows anew at each width and the window would swing between the two.
    if (widest != m_widestPage || App.ShTSize[1] != m_widenedAtTextSize) {
        m_widestPage = widest;
        m_widenedAtTextSize = App.ShTSize[1];
        m_widenedTo = 0;
    }
    // The list a page gave up for a shorter screen comes back first.
    if (auto *page = qobject_cast<PreferencesPage *>(shown))
        page->giveUpHeight(0);
    // The widest page's width holds as far as the screen has it: at the largest text size of
    // the lists a page may ask for more than a small screen's width, and the shown page needs
    // no more than its least.
    ui::setLeastWidthWithinScreen(m_pages, std::max(widest, m_widenedTo),
                                  shown->minimumSizeHint().width());
    // The window takes the size its layout asks for whenever the layout is activated, which
    // may come before this fit does (a larger text size just chosen): the pages ask for no
    // more width than the screen has for them.
    const QMargins margins = layout()->contentsMargins();
    m_pages->setMaximumWidth(std::max(m_pages->minimumWidth(),
                                      ui::roomOnItsScreenWithAnyBorders(this).width()
                                          - margins.left() - margins.right()));
    const QSize hint = shown->sizeHint();
    const int width = std::max({widest, hint.width(), m_widenedTo});
    const int height = shown->hasHeightForWidth() ? shown->heightForWidth(width) : -1;
    m_pages->setFixedHeight(m_widenedTo > 0 ? std::max(height, shown->minimumSizeHint().height())
                                            : std::max(height, hint.height()));
    m_pages->updateGeometry();
    adjustSize();
    // The window may give the page another width than the page asked for (a wider toolbar or
    // button row): the wrapped texts take their height at the width they got.
    if (shown->hasHeightForWidth() && m_pages->width() > 0) {
        const int atWidth = shown->heightForWidth(m_pages->width());
        if (atWidth > m_pages->height()) {
            m_pages->setFixedHeight(atWidth);
            adjustSize();
        }
    }
    widenToFitItsScreen();
}

void PreferencesWindow::widenToFitItsScreen()
{
    // At a large text size of its list, in a font of tall lines, the page's wrapped texts can
    // make the window taller than its screen, while the screen has width to spare: the page
    // takes as much of it as its texts need to wrap into fewer lines, so that the window fits.
    QWidget *shown = m_pages->currentWidget();
    // Widened for borders it has not got yet, it would stand wider and taller than its screen
    // once they come.
    const QSize room = ui::roomOnItsScreenWithAnyBorders(this);
    // What the window needs, not the height it was given: it is kept on its screen.
    const int needed = minimumSizeHint().height();
    if (!shown || !shown->hasHeightForWidth() || needed <= room.height() || m_pages->width() <= 0)
        return;
    const int allowed = room.height() - (needed - m_pages->minimumHeight());
    const int widest = m_pages->width() + std::max(0, room.width() - width());
    const int step = std::max(1, 4 * fontMetrics().averageCharWidth());
    int pageWidth = m_pages->width();
    while (pageWidth < widest && shown->heightForWidth(pageWidth) > allowed)
        pageWidth = std::min(widest, pageWidth + step);
    // A page wide enough already takes the height its texts need at its width, less than the
    // one it asks for at its own width, which the screen has not got; one still taller gives up
    // what its list can spare.
    const auto pageHeight = [shown, pageWidth] {
        return std::max(shown->heightForWidth(pageWidth), shown->minimumSizeHint().height());
    };
    int height = pageHeight();
    if (height > allowed) {
        if (auto *page = qobject_cast<PreferencesPage *>(shown)) {
            page->giveUpHeight(height - allowed);
            height = pageHeight();
        }
    }
    if (pageWidth == m_pages->width() && height >= m_pages->height())
        return;
    m_widenedTo = pageWidth;
    m_pages->setMinimumWidth(pageWidth);
    m_pages->setFixedHeight(height);
    adjustSize();
}

void PreferencesWindow::retranslate()
{
    setWindowTitle(core::titleOfOpenedWindow(core::EditPreferencesText()));
    m_actions[0]->setText(PrefsTabPathText());
    m_actions[1]->setText(QStringLiteral("DOSBox"));
    m_actions[2]->setText(QStringLiteral("Morvalinth"));
    m_actions[3]->setText(core::TbKeybText());
    m_actions[4]->setText(PrefsTabBaseText());
    m_setAllKeyboards->setText(PrefsSetAllGmsToKbdText() + QChar(0x2026));
    m_buttons->button(QDialogButtonBox::Ok)->setText(core::OkButtonText());
    m_buttons->button(QDialogButtonBox::Cancel)->setText(core::CancelText());
}

void PreferencesWindow::accept()
{
    for (PreferencesPage *editor : m_editors) {
        if (!editor->takeTypedText())
            return;
    }
    for (PreferencesPage *editor : m_editors)
        editor->apply(m_values);
    m_values = withChangesMadeMeanwhile(m_values, m_loaded);
    applyPreferencesValues(m_values);
    applyKeyboardDefaults(m_values);
    QDialog::accept();
}

PreferencesWindow::~PreferencesWindow()
{
    // QDialog's destructor hides the window, and the field with the focus then loses it.
    forgetTypedText();
}

void PreferencesWindow::forgetTypedText()
{
    for (PreferencesPage *editor : m_editors)
        editor->forgetTypedText();
}

void PreferencesWindow::done(int result)
{
    // OK has taken what was typed; any other way out drops it before the window hides.
    if (result != Accepted)
        forgetTypedText();
    QDialog::done(result);
    // Every close saves: the page shown is remembered even after Cancel.
    data::savePreferences();
}

void PreferencesWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showPage(page());
    }
    QDialog::changeEvent(event);
}

PreferencesWindow *openPreferencesWindow(QWidget *parent, std::optional<Page> page)
{
    if (page)
        App.LastPrefsTbVar[0] = static_cast<qint64>(*page);
    if (openWindow) {
        openWindow->raise();
        openWindow->activateWindow();
        return openWindow;
    }
    auto *window = new PreferencesWindow(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    openWindow = window;
    window->open();
    if (auto *paths = window->findChild<EmulatorPathsPage *>())
        paths->showOpeningNotices();
    return window;
}

} // namespace preferences
