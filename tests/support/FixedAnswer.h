#pragma once

#include "core/MessageBoxService.h"

namespace rostrix::testing {

// Gives the same answer to every message box.
class FixedAnswer : public MessageBoxService {
public:
    explicit FixedAnswer(MessageAnswer answer);

    MessageAnswer show(const MessageRequest& request) override;

private:
    MessageAnswer m_answer;
};

} // namespace rostrix::testing
