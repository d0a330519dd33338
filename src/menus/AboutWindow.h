#pragma once

// The About box: the program's page (icon, maker line, name, subtitle, version) and the chosen
// emulator's page (its icon, its version sentence, DOSBox's notice). It only shows; it stores
// nothing.

#include <array>

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace menus {

// The program's picture or an emulator's ("dosbox", "boxer", "dosbox-x", "staging"; empty draws
// nothing), doubled to the About box's icon size.
class AboutIconWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AboutIconWidget(const QString &icon, QWidget *parent = nullptr);
    QString icon() const { return m_icon; }
    void setIcon(const QString &icon);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
};

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    enum class Page { Program = 0, Emulator = 1 };

    explicit AboutWindow(Page page, QWidget *parent = nullptr);

    Page page() const { return m_page; }
    void retranslate();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Page m_page;
    QStackedWidget *m_pages = nullptr;
    AboutIconWidget *m_programIcon = nullptr;
    AboutIconWidget *m_emulatorIcon = nullptr;
    QLabel *m_maker = nullptr;
    std::array<QLabel *, 3> m_aboutText {};
    std::array<QLabel *, 2> m_staticField {};
    QPushButton *m_ok = nullptr;
};

} // namespace menus
