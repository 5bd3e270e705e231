#pragma once

#include "excel/ExportProgress.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace rostrix {

// The progress window of the workbook export (frmExcelSave): a message, the
// workbook's file name and two bars, the current sheet's steps and the
// percent of the whole export.
class ExcelSaveWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExcelSaveWindow(QWidget* parent = nullptr);

    // Caption, message and file name, as the export starts.
    void start(const QString& caption, const QString& message, const QString& fileName);
    // Takes the bars' new values and lets the window repaint.
    void showProgress(const ExportProgress& progress);

    QLabel* messageLabel() const { return m_message; }
    QLabel* fileNameLabel() const { return m_fileName; }
    QProgressBar* currentBar() const { return m_current; }
    QProgressBar* overallBar() const { return m_overall; }

private:
    QLabel* m_message;
    QLabel* m_fileName;
    QProgressBar* m_current;
    QProgressBar* m_overall;
};

} // namespace rostrix
