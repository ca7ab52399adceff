#pragma once
#include <string>

// What a new document saved under a new name gives, with line feeds for its line ends.
inline const std::string NEW_DOCUMENT_FILE = R"CFG([CORVANE]

<< Response Headers >>

RESPONSE(ID=INTERNAL)

RESPONSE(ID=QSSTANDARD)

RESPONSE(ID=QSEXTENDED)

<< Connection, Alert, File Access and Volume Mount Monitors >>

_FILEACCESS(RESPONSE=INTERNAL;
           STATUS=OFF;
           NOTIFY=SUPERVISOR;
           SCANPROTECTED=YES;
           SCANON=READWRITE;
           DOALLFILES=NO;
           DOBROADCAST=YES;
           ALERTMSG=%virusname% virus found in %infectedfile% at %time% on %date% %sendspec%;
           BROADCASTMSG=Server found %virusname% virus)

_CONNECTION(RESPONSE=INTERNAL;
           STATUS=OFF;
           WHEN=NEWUSER;
           NOTIFY=SUPERVISOR;
           GUARDMODE=WAITIFPENDING+WAITIFWINDOWS;
           RTIMEOUT=5)

_MOUNT(RESPONSE=QSSTANDARD;
      WHEN=ANYVOLMOUNT+STARTUP;
      NOTIFY=SUPERVISOR;
      COMMAND=NQUELLSC %VOLID;
      STATUS=OFF)

_ALERT(RESPONSE=INTERNAL;
      NOTIFY=SUPERVISOR;
      STATUS=OFF)

<< Scheduled Events >>

<< Global Defaults >>

DEFAULTUSER(<EMPTY>)

DEFAULTGROUP(<EMPTY>)

GLOBAL(CONBASETIMEOUT=2000;
       CONPROPTIMEOUT=1000)

USERLIST(ID=GUEST,SUPERVISOR)

VOLUMELIST(VOLUMES=SYS:,VOL1:,VOL2:,VOL3:,VOL4:)

<< Response Table Data >>

RESPONSE(ID=QSSTANDARD;
         R=0;
         M=[QUELLSCAN] Nothing found.;
         A=)

RESPONSE(ID=QSSTANDARD;
         R=1;
         M=[QUELLSCAN] Problem with disk/file access;
         A=HOLD+APPLOG)

RESPONSE(ID=QSSTANDARD;
         R=2;
         M=[QUELLSCAN] Virus Alert;
         A=CONSOLE+HOLD+APPLOG)

RESPONSE(ID=QSEXTENDED;
         R=0;
         M=[QUELLSCAN] No Virus Found;
         A=)

RESPONSE(ID=QSEXTENDED;
         R=1;
         M=[QUELLSCAN] A Problem, Not A Virus;
         A=APPLOG)

RESPONSE(ID=QSEXTENDED;
         R=20;
         M=[QUELLSCAN] Failed Self-test;
         A=APPLOG,BROADCAST)

RESPONSE(ID=QSEXTENDED;
         R=21;
         M=[QUELLSCAN] Driver File Not Present;
         A=APPLOG,CONSOLE)

RESPONSE(ID=QSEXTENDED;
         R=22;
         M=[QUELLSCAN] Bad driver checksum;
         A=APPLOG,CONSOLE)

RESPONSE(ID=QSEXTENDED;
         R=43;
         M=[QUELLSCAN] Dropper Found In File;
         A=APPLOG,CONSOLE,BROADCAST)

RESPONSE(ID=QSEXTENDED;
         R=44;
         M=[QUELLSCAN] Trojan Found In File;
         A=APPLOG,CONSOLE,BROADCAST)

RESPONSE(ID=QSEXTENDED;
         R=45;
         M=[QUELLSCAN] Virus Found In Memory;
         A=APPLOG,CONSOLE,BROADCAST,DISCONNECT)

RESPONSE(ID=QSEXTENDED;
         R=46;
         M=[QUELLSCAN] Virus Found In Boot Sector;
         A=APPLOG,CONSOLE,BROADCAST)

RESPONSE(ID=QSEXTENDED;
         R=47;
         M=[QUELLSCAN] Virus Found In Partition Sector;
         A=APPLOG,CONSOLE,BROADCAST)

RESPONSE(ID=QSEXTENDED;
         R=48;
         M=[QUELLSCAN] File  Virus Found;
         A=APPLOG,BROADCAST,CONSOLE,DISCONNECT)

)CFG";
