// RESULT.txt, PRESULT.txt and XY.txt as the dialogs and the map overlay read them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AnswerText.h"

// One input is fed to all four readers as if it were each answer file. Any field longer than its
// size constant, or more than two path legs, hits __builtin_trap, so the fuzzer reports it as a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TripAnswer direct = ReadDirectAnswer(text);
    const TripAnswer transfer = ReadTransferAnswer(text);
    const RouteSheetAnswer sheet = ReadRouteSheetAnswer(text);
    if (direct.route.size() > kRouteTextChars || transfer.route.size() > kRouteTextChars ||
        sheet.route.size() > kRouteTextChars || transfer.company1.size() > kCompanyChars ||
        transfer.transfer.size() > kTransferChars) {
        __builtin_trap();
    }
    const auto legs = ReadPathLegs(text);
    if (legs.size() > 2) {
        __builtin_trap();
    }
    return 0;
}
