#include "support/FixedAnswer.h"

namespace rostrix::testing {

FixedAnswer::FixedAnswer(MessageAnswer answer) : m_answer(answer) {}

MessageAnswer FixedAnswer::show(const MessageRequest&) {
    return m_answer;
}

} // namespace rostrix::testing
