/*
 * Collects a run's inputs and outputs and finds the first clash between them. Files are compared
 * by FileIdentity, not by path text. Empty paths are dropped on entry, so callers can add options
 * that were not given without checking them first. clash walks the outputs in the order they were
 * added.
 */
#include "cli/RunFiles.h"

#include "core/FileIdentity.h"

namespace rostrix {

void RunFiles::addInput(const QString& path, const QString& what, const QString& updatedBy) {
    if (!path.isEmpty())
        m_inputs.append({path, what, updatedBy});
}

void RunFiles::addOutput(const QString& path, const QString& option) {
    if (!path.isEmpty())
        m_outputs.append({path, option});
}

bool RunFiles::sameFile(const QString& path, const QString& inputPath) {
    return FileIdentity::of(path).sameFile(FileIdentity::of(inputPath));
}

std::optional<QString> RunFiles::clash() const {
    // For each output, the inputs are checked first and then only the earlier outputs. Two outputs
    // naming one file are therefore reported once, at the later one: with --pdf a and then --csv
    // a, the message names --csv.
    for (qsizetype i = 0; i < m_outputs.size(); ++i) {
        const Output& output = m_outputs[i];
        const FileIdentity written = FileIdentity::of(output.path);
        for (const Input& input : m_inputs)
            if (input.updatedBy != output.option && written.sameFile(FileIdentity::of(input.path)))
                return QStringLiteral("cannot write \"%1\" (%2): it is %3, which would be "
                                      "overwritten. Choose another file name.")
                    .arg(output.path, output.option, input.what);
        for (qsizetype j = 0; j < i; ++j)
            if (written.sameFile(FileIdentity::of(m_outputs[j].path)))
                return QStringLiteral("cannot write \"%1\" (%2): %3 writes the same file. Choose "
                                      "another file name.")
                    .arg(output.path, output.option, m_outputs[j].option);
    }
    return std::nullopt;
}

} // namespace rostrix
