// STAND-IN descriptors of the shell vertex classes (see the header).
#include "tlx_shellstand.h"

ClassDesc FEShellVertex::descriptor = {nullptr, nullptr, "FEShellVertex", 667};
ClassDesc FEShellLineVertex::descriptor = {nullptr, nullptr, "FEShellLineVertex", 661};
ClassDesc FEShellJointVertex::descriptor = {nullptr, nullptr, "FEShellJointVertex", 675};
ClassDesc FEShellBeamVertex::descriptor = {nullptr, nullptr, "FEShellBeamVertex", 654};
ClassDesc FEShellNode::descriptor = {nullptr, nullptr, "FEShellNode", 655};
// This class derives from FEShellNode, so code that must tell the two apart has to test for it
// before the plain node.
ClassDesc FEShellConstraintNode::descriptor = {nullptr, nullptr, "FEShellConstraintNode", 656};
ClassDesc FEShellTriangle::descriptor = {nullptr, nullptr, "FEShellTriangle", 665};
ClassDesc FEShellQuadrilateral::descriptor = {nullptr, nullptr, "FEShellQuadrilateral", 666};
ClassDesc FEShellPosition::descriptor = {nullptr, nullptr, "FEShellPosition", 664};
ClassDesc FEShellPositionGroup::descriptor = {nullptr, nullptr, "FEShellPositionGroup", 668};
ClassDesc FEShellBeam::descriptor = {nullptr, nullptr, "FEShellBeam", 652};
ClassDesc FEShellBeamGroup::descriptor = {nullptr, nullptr, "FEShellBeamGroup", 657};
ClassDesc FEShellLine::descriptor = {nullptr, nullptr, "FEShellLine", 659};
ClassDesc FEShellLineGroup::descriptor = {nullptr, nullptr, "FEShellLineGroup", 662};
ClassDesc FEShellJoint::descriptor = {nullptr, nullptr, "FEShellJoint", 673};
ClassDesc FEShellJointGroup::descriptor = {nullptr, nullptr, "FEShellJointGroup", 676};
