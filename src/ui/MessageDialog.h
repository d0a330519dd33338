#pragma once

#include "core/Messages.h"

namespace ui {

// Shows the core's messages and questions as message boxes over the active window.
class MessageDialog : public core::MessageSink
{
public:
    void show(const QString &text, const QString &detail) override;
    int ask(const QString &text, const QString &detail, const QStringList &buttons,
            int defaultIndex, int cancelIndex) override;
};

} // namespace ui
