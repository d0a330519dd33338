#include "menus/AboutWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/ButtonTexts.h"
#include "core/MorvalinthTexts.h"
#include "menus/MenuDecisions.h"
#include "menus/MenuTexts.h"
#include "ui/FrameLines.h"
#include "ui/Pictures.h"
#include "ui/WindowFit.h"
#include "ui/WindowPlacement.h"

using core::EmulatorVariant;

namespace menus {

namespace {

constexpr int kIconSize = 64;
// The band behind the program page's heading.
constexpr int kBandHeight = 60;

QLabel *makeLabel(const char *name, QWidget *parent, Qt::Alignment alignment, bool wrap)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AboutIconWidget::AboutIconWidget(const QString &icon, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void AboutIconWidget::setIcon(const QString &icon)
{
    m_icon = icon;
    update();
}

QSize AboutIconWidget::sizeHint() const
{
    return {kIconSize, kIconSize};
}

QSize AboutIconWidget::minimumSizeHint() const
{
    return sizeHint();
}

void AboutIconWidget::paintEvent(QPaintEvent *)
{
    static const std::pair<const char *, const char *> pictures[] = {{"program", "mvAppIcon64"},
                                                                     {"dosbox", "db32"},
                                                                     {"boxer", "boxer32"},
                                                                     {"dosbox-x", "DbxIcon"},
                                                                     {"staging", "DbStagingIcon"}};
    QString name;
    for (const auto &[icon, picture] : pictures) {
        if (m_icon == QLatin1String(icon))
            name = QLatin1String(picture);
    }
    // Any other emulator (a wrapper, DBGL, a build of its own) shows DOSBox's picture.
    if (name.isEmpty() && !m_icon.isEmpty())
        name = QStringLiteral("db32");
    QPainter p(this);
    // The program's icon has a drawing of each size: on a scaled screen the one of its pixels,
    // where the 64 px drawing would be doubled.
    if (m_icon == QLatin1String("program")) {
        ui::programIcon().paint(&p, rect());
        return;
    }
    const QPixmap &picture = ui::picture(name, devicePixelRatioF());
    if (picture.isNull())
        return;
    // The pictures are drawn on a pixel grid: they are doubled, not smoothed.
    const QSize size = picture.size().scaled(rect().size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size),
                 picture);
}

AboutWindow::AboutWindow(Page page, QWidget *parent)
    : QDialog(parent)
    , m_page(page)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // A smaller resolution or a monitor unplugged under it brings it back whole onto a screen.
    ui::keepWithinScreenRoom(this);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));

    auto *program = new QWidget(m_pages);
    program->setObjectName(QStringLiteral("AboutProgramPage"));
    auto *programGrid = new QGridLayout(program);
    programGrid->setContentsMargins(20, 12, 20, 8);
    m_programIcon = new AboutIconWidget(QStringLiteral("program"), program);
    m_programIcon->setObjectName(QStringLiteral("Canvas1"));
    m_maker = makeLabel("Label1", program, Qt::AlignCenter, true);
    QFont makerFont = m_maker->font();
    makerFont.setItalic(true);
    makerFont.setPointSizeF(makerFont.pointSizeF() * 1.2);
    m_maker->setFont(makerFont);
    programGrid->addWidget(m_programIcon, 0, 0, Qt::AlignTop);
    programGrid->addWidget(m_maker, 0, 1);
    m_aboutText[0] = makeLabel("AboutText0", program, Qt::AlignCenter, false);
    QFont nameFont = m_aboutText[0]->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.5);
    m_aboutText[0]->setFont(nameFont);
    m_aboutText[1] = makeLabel("AboutText1", program, Qt::AlignCenter, true);
    m_aboutText[2] = makeLabel("AboutText2", program, Qt::AlignCenter, true);
    for (int i = 0; i < 3; ++i)
        programGrid->addWidget(m_aboutText[std::size_t(i)], 1 + i, 0, 1, 2);
    programGrid->setColumnStretch(1, 1);
    programGrid->setRowStretch(4, 1);
    m_pages->addWidget(program);

    auto *emulatorPage = new QWidget(m_pages);
    emulatorPage->setObjectName(QStringLiteral("AboutEmulatorPage"));
    auto *emulatorGrid = new QGridLayout(emulatorPage);
    emulatorGrid->setContentsMargins(20, 20, 20, 8);
    m_emulatorIcon = new AboutIconWidget(QString(), emulatorPage);
    m_emulatorIcon->setObjectName(QStringLiteral("Canvas2"));
    emulatorGrid->addWidget(m_emulatorIcon, 0, 0, 2, 1, Qt::AlignTop);
    m_staticField[0]
        = makeLabel("AboutStaticfield0", emulatorPage, Qt::AlignLeft | Qt::AlignTop, true);
    QFont bold = m_staticField[0]->font();
    bold.setBold(true);
    m_staticField[0]->setFont(bold);
    m_staticField[1]
        = makeLabel("AboutStaticfield1", emulatorPage, Qt::AlignLeft | Qt::AlignTop, true);
    emulatorGrid->addWidget(m_staticField[0], 0, 1);
    emulatorGrid->addWidget(m_staticField[1], 1, 1);
    emulatorGrid->setColumnStretch(1, 1);
    emulatorGrid->setRowStretch(2, 1);
    m_pages->addWidget(emulatorPage);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("PushButton1"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 20, 16);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    // The window takes the size of its page; the user does not resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The emulator page names the emulator chosen now, also where another is chosen while it is
    // open.
    connect(&AppEvents::instance(), &AppEvents::emulatorChanged, this, &AboutWindow::retranslate);

    m_pages->setCurrentIndex(int(page));
    // Only the page shown counts for the window's size.
    m_pages->widget(1 - int(page))->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    emulatorPage->setMinimumWidth(page == Page::Emulator ? 420 : 0);
    program->setMinimumWidth(page == Page::Program ? 280 : 0);
    retranslate();
}

void AboutWindow::retranslate()
{
    m_maker->setText(AboutMakerText());
    m_aboutText[0]->setText(QStringLiteral("Morvalinth"));
    m_aboutText[1]->setText(core::AboutSubtext());
    m_aboutText[2]->setText(AboutVersionText() + App.mvVersion.simplified());
    m_staticField[1]->setText(AboutDosboxNoticeText());
    m_ok->setText(core::OkButtonText());
    if (m_page == Page::Program) {
        setWindowTitle(core::AppleAboutText());
    } else {
        setWindowTitle(core::AboutDosbText());
        QString sentence = emulatorAboutSentence(emulatorAboutFactsFromApp(App)).simplified();
        if (sentence.isEmpty())
            sentence = App.CurrentDOSbName == EmulatorVariant::None
                ? AboutNoEmulatorText()
                : variantName(App.CurrentDOSbName);
        m_staticField[0]->setText(sentence);
        m_emulatorIcon->setIcon(emulatorIconName(App.CopyrString, App.CurrentDOSbName));
    }
    // The heading's colours follow the palette, so they read in light and dark alike.
    QPalette onBand = m_maker->palette();
    onBand.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    m_maker->setPalette(onBand);
    QPalette accent = m_aboutText[0]->palette();
    accent.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    m_aboutText[0]->setPalette(accent);
    m_aboutText[1]->setPalette(accent);
}

void AboutWindow::showEvent(QShowEvent *event)
{
    ui::centreAgainAsItShows(this);
    QDialog::showEvent(event);
}

void AboutWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutWindow::paintEvent(QPaintEvent *event)
{
    if (m_page == Page::Program) {
        QPainter p(this);
        // The band lies behind the maker's line however tall the font makes it, its outline on
        // the screen's pixels up to the window's edges at every display scale.
        const int bottom
            = std::max(kBandHeight, m_maker->mapTo(this, QPoint(0, m_maker->height())).y() + 8);
        const QRect band(0, 0, width(), bottom + 1);
        p.fillRect(band, palette().color(QPalette::Highlight));
        ui::drawFrame(p, band, palette().color(QPalette::Highlight).darker(130));
    }
    QDialog::paintEvent(event);
}

} // namespace menus
