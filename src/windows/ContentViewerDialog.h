#pragma once

// A file shown for reading and copying: the configuration a run of the game uses, a readme of the
// game, or a configuration file of a profile folder as it stands. The opener gives the title, the
// caption and the file; the viewer reads it (its encoding guessed, long files cut with a note)
// and writes nothing.

#include <QDialog>

#include "windows/ViewerContent.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class TextSizeControl;
}

namespace windows {

struct ViewerContent
{
    QString title;
    QString caption;
    QString path;
    TextFallback fallback = TextFallback::CodePage437;
};

class ContentViewerDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ContentViewerDialog(const ViewerContent &content, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void applyTextSize();

    QWidget *m_panel;
    QLabel *m_caption;
    QPlainTextEdit *m_text;
    ui::TextSizeControl *m_textSize;
    QPushButton *m_close;
};

// The configuration of the game in `slot`, written as a run of it would write it, then shown; the
// file shown is the file written. Nothing opens when it could not be written (the user was told).
ContentViewerDialog *openConfigurationViewer(QWidget *parent, qint64 slot);

// A configuration file of a profile folder, shown as it stands.
ContentViewerDialog *openProfileFileViewer(QWidget *parent, const QString &path);

// The readme `path` of the game in `slot`.
ContentViewerDialog *openReadmeViewer(QWidget *parent, const QString &path, qint64 slot);

} // namespace windows
