"""A speech server for Orca that needs no sound device: it writes what Orca would say, one
utterance a line, to the file named by KORVINA_ORCA_TRANSCRIPT.

Selected by the speechServerFactory setting; Orca imports it by name from its preferences
folder, which it puts on the module path.
"""

import os

from orca import speechserver

_PATH = os.environ.get("KORVINA_ORCA_TRANSCRIPT", os.devnull)


def _write(kind, text):
    line = " ".join(str(text).split())
    with open(_PATH, "a", encoding="utf-8") as transcript:
        transcript.write("%s\t%s\n" % (kind, line))


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "Korvina transcript"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer._server()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer._server()

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    @staticmethod
    def _server():
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    def getInfo(self):
        return [self.getFactoryName(), "transcript"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _write("say", text)

    def speakCharacter(self, character, acss=None):
        _write("char", character)

    def speakKeyEvent(self, event, acss=None):
        _write("key", event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _ in utteranceIterator:
            _write("say", context.utterance)
