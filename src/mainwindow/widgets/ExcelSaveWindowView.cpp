#include "mainwindow/widgets/ExcelSaveWindowView.h"

namespace rostrix {

void ExcelSaveWindowView::open(const QString& caption, const QString& message,
                               const QString& fileName) {
    close();
    m_window = new ExcelSaveWindow(m_parent);
    m_window->start(caption, message, fileName);
}

void ExcelSaveWindowView::showProgress(const ExportProgress& progress) {
    if (m_window)
        m_window->showProgress(progress);
}

void ExcelSaveWindowView::close() {
    if (!m_window)
        return;
    m_window->hide();
    delete m_window.data();
}

} // namespace rostrix
