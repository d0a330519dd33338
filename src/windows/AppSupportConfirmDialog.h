#pragma once

// The question the Application Support pane asks before it deletes the marked profile folder or
// file, or hands a file to its default application. OK hands back the request, typed; Cancel, Esc
// and closing do nothing.

#include <array>

#include "core/Messages.h"
#include "ui/ValueDialog.h"

class QLabel;

namespace windows {

struct AppSupportRequest
{
    enum class Kind { DeleteFolder, DeleteFile, OpenFile };
    Kind kind = Kind::DeleteFolder;
    QString folder; // the profile folder marked
    QString file; // the file marked (DeleteFile, OpenFile)
    bool operator==(const AppSupportRequest &) const = default;
};

class AppSupportConfirmDialog : public ui::ValueDialog<AppSupportRequest>
{
    Q_OBJECT

public:
    explicit AppSupportConfirmDialog(const AppSupportRequest &request, QWidget *parent = nullptr);

    // The three lines of the question, in the order shown.
    static std::array<QString, 3> wording(const AppSupportRequest &request);
    // Deleting shows the warning sign: what is deleted cannot be had back.
    static core::MessageSign sign(const AppSupportRequest &request);

    void retranslate();

Q_SIGNALS:
    void chosen(const windows::AppSupportRequest &request);

protected:
    void showValue(const AppSupportRequest &request) override;
    void readValue(AppSupportRequest &) const override { }
    void emitChosen(const AppSupportRequest &request) override { Q_EMIT chosen(request); }
    void changeEvent(QEvent *event) override;

private:
    std::array<QLabel *, 3> m_labels {};
};

} // namespace windows

Q_DECLARE_METATYPE(windows::AppSupportRequest)
