#pragma once

// The view of the profile folders in the Application Support folder: a heading, the folders, the
// files of the chosen folder, a filter for deactivated folders and three buttons. What fills and
// acts on it belongs to the profile folders' own code.

#include <array>

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace mainwindow {

class AppSupportPage : public QWidget
{
    Q_OBJECT

public:
    explicit AppSupportPage(QWidget *parent = nullptr);
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_heading = nullptr;
    std::array<QListWidget *, 2> m_lists {};
    QCheckBox *m_deactivatedOnly = nullptr;
    std::array<QPushButton *, 3> m_buttons {};
};

} // namespace mainwindow
