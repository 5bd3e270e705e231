#pragma once

#include "excel/widgets/ExcelSaveWindow.h"
#include "mainwindow/ExcelCommand.h"

#include <QPointer>

namespace rostrix {

// Shows the workbook export's progress in an ExcelSaveWindow that lives for
// one export only.
class ExcelSaveWindowView : public ExcelProgressView {
public:
    explicit ExcelSaveWindowView(QWidget* parent) : m_parent(parent) {}
    ~ExcelSaveWindowView() override { close(); }

    void open(const QString& caption, const QString& message, const QString& fileName) override;
    void showProgress(const ExportProgress& progress) override;
    void close() override;

private:
    QWidget* m_parent;
    QPointer<ExcelSaveWindow> m_window;
};

} // namespace rostrix
