// The status of a design run through the chain of the beam example (mesh generator, FE
// calculation, design module): a member point the design cannot carry through makes the
// component's status conditional, as its point protocol says; a clean run leaves no protocol of
// an earlier run beside its results.
#include "beam_design.h"

#include <string>

namespace {

// Each test designs the beam under a member verification of kind 1.
struct Beam_Status : Beam_Design_Folder {
    int Design(const std::string& qz) { return Design_Input(qz, 1); }
};

} // namespace

// The beam example as shipped has a beam without a section (0 x 0 cm in its section block): no
// point can be designed, each one stands in the point protocol with "STAT 2", and so the
// component ends "bedingt durchgeführt" with the message that names the protocol, never STAT 1.
TEST_F(Beam_Status, APointWithoutASectionMakesTheComponentConditional) {
    const std::string qz = fetest::slurp(designtest::top() + "/examples/beam/BALKXXQZ.EIN");
    ASSERT_EQ(Design(qz), 0) << file("BALK.ERF");
    EXPECT_EQ(file("BALKnw.rti"), "STAT 2\n");
    EXPECT_NE(file("BALKnw.erf").find("#NO -"), std::string::npos) << file("BALKnw.erf");
    const std::string rti = file("BALK.RTI");
    EXPECT_EQ(rti.find("STAT 1"), std::string::npos) << rti;
    EXPECT_NE(rti.find("STAT 2\nHIST Bemessung bedingt durchgef\x81hrt\n"), std::string::npos) << rti;
    EXPECT_NE(file("BALK.ERF").find("#NO-2191 BALKnw.erf"), std::string::npos) << file("BALK.ERF");
}

// The beam with its section 30 x 50 cm and its design options designs clean: the run writes no
// point protocol and removes the one an earlier run left (here a fatal one), so that nothing
// beside this run's results speaks of another run; the component ends with STAT 1.
TEST_F(Beam_Status, ACleanRunRemovesTheEarlierRunsPointProtocol) {
    const std::string qz = Example_Beam_Design_Input(1);
    ASSERT_FALSE(qz.empty());
    fetest::spit(dir + "/BALKnw.erf", "\n#TX\nFehler beim Lesen der Lastfallergebnisse !!!\n");
    fetest::spit(dir + "/BALKnw.rti", "STAT 3\n");
    ASSERT_EQ(Design(qz), 0) << file("BALK.ERF");
    EXPECT_FALSE(has("BALKnw.erf")) << file("BALKnw.erf");
    EXPECT_FALSE(has("BALKnw.rti"));
    EXPECT_NE(file("BALK.RTI").find("STAT 1\nHIST Bemessung durchgef\x81hrt\n"), std::string::npos)
        << file("BALK.RTI");
    EXPECT_FALSE(has("BALK.ERF"));
}
