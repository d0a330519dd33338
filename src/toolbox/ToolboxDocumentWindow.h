#pragma once

// A driver document of the Toolbox, shown read-only from the user's Toolbox copy: the Sound
// Blaster licence or readme, or the SVGA patch readme. Morvalinth ships none of them; without the
// file the window says where it belongs. One window per document; opening it again shows it anew.

#include <QWidget>

#include "toolbox/ToolboxAbout.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace toolbox {

class ToolboxDocumentWindow : public QWidget
{
    Q_OBJECT

public:
    // `copyFolder`: the Toolbox copy as a host path; empty when there is none.
    ToolboxDocumentWindow(ToolboxDocument document, const QString &copyFolder,
                          QWidget *parent = nullptr);

    ToolboxDocument document() const { return m_document; }
    // Reads the document again from `copyFolder`.
    void reload(const QString &copyFolder);
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    ToolboxDocument m_document;
    QLabel *m_label;
    QPlainTextEdit *m_text;
    QPushButton *m_close;
};

// Shows the window of `document` over `parent`, made on first use, filled from the present copy.
ToolboxDocumentWindow *showToolboxDocument(ToolboxDocument document, QWidget *parent);

} // namespace toolbox
