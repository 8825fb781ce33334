/* system.h: included ahead of every source file by the compilers of both
   families. Each family's part is chosen by the define its driver passes. */
#ifndef SYSTEM_H_INCLUDED
#define SYSTEM_H_INCLUDED

#ifdef _HALCYRA
/* Halcyra run-time declarations. */
#else
/* Ardix run-time declarations. */
#endif

#endif
