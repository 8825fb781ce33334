/* system.h: included ahead of every source file by the compilers of both
   families. Each family's part is chosen by the define its driver passes. */
#ifndef SYSTEM_H_INCLUDED
#define SYSTEM_H_INCLUDED

#ifdef _HALCYRA
/* Halcyra: the operator functions the code generators look up, and the
   variables they address memory through, in their own header beside
   this one (an Ardix compile never opens it); then the register header of
   the target device, the one the Ardix part includes. */
#include <halcyra.h>
#include <picdevice.h>
#else
/* Ardix: the run-time library, the family's declarations and the register
   header of the target device. */
#include <ardix.h>
#ifdef _PIC18
#include <ardixpic18.h>
#else
#include <ardixpic16.h>
#endif
#include <picdevice.h>
#endif

#endif
