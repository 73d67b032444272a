// Telling the user about a failing disk or printer.
#pragma once

#include "platform/files.h"
#include "toolkit/windows.h"

namespace brindolet {

// The critical-error handler: draws the reason in a box, which stays until it is drawn over.
void report_critical_error(CriticalError error, Device device);

// Takes that box away when it goes, or it would make the next success look like a failure.
// Nothing else that is drawn meanwhile may be meant to stay.
class CriticalErrorWiped {
public:
    CriticalErrorWiped();
    ~CriticalErrorWiped();
    CriticalErrorWiped(const CriticalErrorWiped&) = delete;
    CriticalErrorWiped& operator=(const CriticalErrorWiped&) = delete;

private:
    SavedArea background_;
};

// False, after a message, when the printer cannot be used.
bool check_printer();

}  // namespace brindolet
