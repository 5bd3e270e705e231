#include "mainwindow/widgets/QtFileDialogService.h"

#include "mainwindow/FileDialogFilter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace rostrix {

namespace {

// The folder to start in: the given one when it exists, else the home folder.
QString startFolder(const QString& folder) {
    const QString local = QDir::fromNativeSeparators(folder);
    return !local.isEmpty() && QFileInfo(local).isDir() ? local : QDir::homePath();
}

} // namespace

std::optional<QString> QtFileDialogService::choose(const FileDialogRequest& request) {
    QFileDialog dialog(m_parent, request.title);
    const bool saving = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(FileDialogFilter::toQtFilters(request.filter));
    dialog.selectNameFilter(
        FileDialogFilter::selectedQtFilter(request.filter, request.filterIndex));
    dialog.setDefaultSuffix(FileDialogFilter::bareExtension(request.defaultExtension));
    dialog.setDirectory(startFolder(request.initialFolder));
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileDialogFilter::withDefaultExtension(dialog.selectedFiles().first(),
                                                  request.defaultExtension);
}

} // namespace rostrix
