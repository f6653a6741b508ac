#pragma once
// Questions 4.31 and 4.32 for one staff member: the teaching fields of
// occupational qualifications (more than one may be marked) and other
// courses, each with weekly hours, years of teaching experience and of
// formal training; and room for the signature on the printed sheet. The
// fields belong to the staff member and year, whatever site stored them.
#include "personnel/TeachingPage.h"

namespace personnel {

class frmEducatorTeaching2 : public TeachingPage {
    Q_OBJECT
public:
    frmEducatorTeaching2();

    // Its part of the staff survey: the grid, on the sheet the print
    // routine ends.
    void Printall5();
    void printStaffSurvey() override { Printall5(); }

    grid::SurveyGrid* gridFields = nullptr;

    // The grid rows of field code k (1 to 12) and of other courses (13).
    static int rowOfField(int code) { return code + 2; }
    static constexpr int OtherCoursesRow = 17;
};

} // namespace personnel
