#include <cstdlib>
#include <ctime>

#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// Puts the process in another time zone while it lasts.
class TimeZone final {
public:
    explicit TimeZone(const char* zone) {
        if (const char* usual = std::getenv("TZ")) _usual = usual;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (_usual) {
            setenv("TZ", _usual->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _usual;
};

TEST(Calendar, TheYearChangesAtTheDevicesOwnMidnight) {
    using namespace std::chrono;
    const sys_seconds newYear = sys_days(2027y / January / 1);
    struct Case {
        /// As POSIX writes it, with the sign turned round: "<+14>-14" is fourteen hours ahead of UTC.
        const char* zone;
        sys_seconds moment;
        int year;
    };
    for (const auto& [zone, moment, year] :
         {Case{"<+14>-14", newYear - hours(12), 2027}, Case{"<-10>10", newYear + hours(8), 2026},
          Case{"UTC0", newYear - seconds(1), 2026}, Case{"UTC0", newYear, 2027}}) {
        const TimeZone local(zone);
        EXPECT_EQ(LocalYear(moment), year) << zone;
    }
}

}  // namespace
}  // namespace Testing
