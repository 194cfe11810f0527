; The French setup program of both quizzes, built by the "setup" target with
; -DVERSION -DPUBLISHER -DPRODUCT -DBUILD (the build tree) -DHERE (its windows/)
; -DOUTFILE. It installs for all users (Program Files, administrator) or for
; the current user; /S installs or uninstalls silently, /AllUsers and
; /CurrentUser choose without asking.
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
SetCompressorDictSize 64

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\CarvolinDatesHistoire"
!define GUIDE "Guide de l'enseignant - Carvolin et Dates d'histoire"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
; The uninstaller works where the program was installed.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "${PUBLISHER}, GNU GPL v3 ou ultérieure"

!define MUI_ICON "${BUILD}\carvolin\carvolin.ico"
!define MUI_UNICON "${BUILD}\carvolin\carvolin.ico"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TITLE_3LINES
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${HERE}\licences.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\guide\guide-enseignant.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Lire le guide de l'enseignant"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
  ; The topmost folder made here to hold $INSTDIR (a per-user install may
  ; make %LOCALAPPDATA%\Programs too), which the uninstaller takes away again
  ; if empty. A folder that was already there may be another program's.
  StrCpy $0 "$INSTDIR"
  StrCpy $1 ""
  ${DoUntil} $0 == ""
    ${IfThen} ${FileExists} "$0\*.*" ${|} ${ExitDo} ${|}
    StrCpy $1 "$0"
    ${GetParent} "$0" $0
  ${Loop}
  ${If} $1 != ""
    WriteRegStr SHCTX "${KEY}" "MadeFolder" "$1"
  ${EndIf}
  SetOutPath "$INSTDIR"
  File "${BUILD}\carvolin\carvolin.exe"
  File "${BUILD}\carvolin\carvolin.txn"
  File "${BUILD}\carvolin\carvolin.ico"
  File "${BUILD}\dates_velmor\dates_velmor.exe"
  File "${BUILD}\dates_velmor\dates_velmor.txt"
  File "${BUILD}\dates_velmor\dates_velmor.ico"
  File "${BUILD}\tools\dates_velmor_importer\dates_velmor-importer.exe"
  File "${HERE}\licences.txt"
  SetOutPath "$INSTDIR\guide"
  File "${HERE}\guide\guide-enseignant.html"
  SetOutPath "$INSTDIR\guide\images"
  File "${HERE}\guide\images\*.png"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\desinstaller.exe"

  CreateShortcut "$SMPROGRAMS\Carvolin.lnk" "$INSTDIR\carvolin.exe" "" "$INSTDIR\carvolin.ico" 0
  CreateShortcut "$SMPROGRAMS\Dates d'histoire.lnk" "$INSTDIR\dates_velmor.exe" "" "$INSTDIR\dates_velmor.ico" 0
  CreateShortcut "$SMPROGRAMS\${GUIDE}.lnk" "$INSTDIR\guide\guide-enseignant.html"

  WriteRegStr SHCTX "${KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${KEY}" "DisplayIcon" "$INSTDIR\carvolin.ico"
  WriteRegStr SHCTX "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${KEY}" "UninstallString" '"$INSTDIR\desinstaller.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${KEY}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${KEY}" "NoRepair" 1
  SectionGetSize 0 $0
  WriteRegDWORD SHCTX "${KEY}" "EstimatedSize" $0
SectionEnd

; Only what the setup program wrote goes: a teacher's own data files, in the
; user's or the machine's application data, stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\Carvolin.lnk"
  Delete "$SMPROGRAMS\Dates d'histoire.lnk"
  Delete "$SMPROGRAMS\${GUIDE}.lnk"
  Delete "$INSTDIR\carvolin.exe"
  Delete "$INSTDIR\carvolin.txn"
  Delete "$INSTDIR\carvolin.ico"
  Delete "$INSTDIR\dates_velmor.exe"
  Delete "$INSTDIR\dates_velmor.txt"
  Delete "$INSTDIR\dates_velmor.ico"
  Delete "$INSTDIR\dates_velmor-importer.exe"
  Delete "$INSTDIR\licences.txt"
  Delete "$INSTDIR\guide\guide-enseignant.html"
  Delete "$INSTDIR\guide\images\*.png"
  RMDir "$INSTDIR\guide\images"
  RMDir "$INSTDIR\guide"
  Delete "$INSTDIR\desinstaller.exe"
  RMDir "$INSTDIR"
  ; Up to the topmost folder the setup program made, each only if empty.
  ReadRegStr $1 SHCTX "${KEY}" "MadeFolder"
  StrCpy $0 "$INSTDIR"
  ${DoWhile} $1 != ""
    StrLen $2 "$1\"
    StrCpy $3 "$0" $2
    ${IfThen} $3 != "$1\" ${|} ${ExitDo} ${|}
    ${GetParent} "$0" $0
    RMDir "$0"
    ${IfThen} ${FileExists} "$0\*.*" ${|} ${ExitDo} ${|}
  ${Loop}
  DeleteRegKey SHCTX "${KEY}"
SectionEnd
