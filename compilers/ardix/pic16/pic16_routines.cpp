/*
 * Plugs the PIC12/16 variants into the shared routine table, so that common code calling through
 * that table reaches them.
 */
#include "pic16/pic16_routines.h"

#include "model/model_services.h"

namespace tarvix {
namespace ardix {

void InstallPic16Routines() {
  // Must stay a reference: assignments to a copy would leave the shared table unchanged.
  VariantRoutines& routines = GetVariantRoutines();
  routines.IsInterruptName = Pic16IsInterruptName;
  routines.ResolveGotoLabel = Pic16ResolveGotoLabel;
  routines.CheckFixedAddress = Pic16CheckFixedAddress;
  routines.InstrDescriptionLine = Pic16InstrDescriptionLine;
  routines.FindMulRoutine = Pic16FindMulRoutine;
  routines.GenerateMul = Pic16GenerateMul;
  routines.GenerateMulassign = Pic16GenerateMulassign;
  routines.LoadPointerHigh = Pic16LoadPointerHigh;
  routines.ApplyConstStep = Pic16ApplyConstStep;
}

}  // namespace ardix
}  // namespace tarvix
