#pragma once

#include "excel/SheetPrintSetup.h"

#include <QString>
#include <QStringList>

namespace rostrix {

// The print instructions of the workbook template, each setting one part of
// the current sheet's page set-up:
//
//   print landscape|portrait|auto     orientation (auto: whichever fits better)
//   paper a4|letter
//   fit WIDE TALL                     scale to pages across and down (0: any)
//   repeat ROW | FIRST:LAST           rows printed at the top of every page
//   margins LEFT RIGHT TOP BOTTOM     inches, or with cm, mm or in after each
//   center horizontal|vertical        on the page (one or both)
//   order across|down                 page order
//   header "TEXT", footer "TEXT"      with &P page, &N pages, &A sheet name
class PrintSettingsReader {
public:
    // Whether the command is a print instruction.
    static bool reads(const QString& command);
    // Applies the instruction to the set-up; throws TemplateLineError with
    // the problem when its words are wrong. Words are as TemplateWords
    // splits them.
    static void read(const QString& command, const QStringList& words, SheetPrintSetup& setup);
};

} // namespace rostrix
