#include "paper/PrintedDocument.h"

namespace rostrix {

QStringList PrintedPage::textList() const {
    QStringList list;
    for (const PageText& text : texts)
        list.append(text.text);
    return list;
}

void PrintedDocument::append(const PrintedDocument& other) {
    if (pages.isEmpty()) {
        title = other.title;
        setup = other.setup;
        footnote = other.footnote;
    }
    pages.append(other.pages);
}

} // namespace rostrix
