// The Yes/No box that reports a run-time error, drawn over a copy of the page.
#pragma once

#include "platform/keyboard.h"
#include "platform/run_error.h"
#include "platform/screen.h"

#include <optional>

namespace tavren {

class ErrorDialog {
public:
    explicit ErrorDialog(const ErrorReport& report) : report_(report) {}

    // Both give the answer, true for Yes, if this was one.
    std::optional<bool> press(const Key& key);
    [[nodiscard]] static std::optional<bool> click(int row, int column);

    void draw_over(Picture& picture) const;

private:
    ErrorReport report_;
    bool selected_ = true;
};

} // namespace tavren
