<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>app::BoardCursor</name>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <comment>cmdNew</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>cmdOptions</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>cmdExit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>cmdExit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::OptionsDialog</name>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::TwoSidedOptions</name>
    <message>
        <source>Number of Players</source>
        <comment>Frame2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <comment>Frame3</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You </source>
        <comment>optFirst</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>optFirst</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>Frame1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::frmMenu</name>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trovalo, Version 5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapes as well as colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>games::TwoSidedWindow</name>
    <message>
        <source>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Win!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <comment>lblMessage</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::HelpViewer</name>
    <message>
        <source>Trovalo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file could not be opened:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help file &lt;tt&gt;%1&lt;/tt&gt; has no topic &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::SpinButton</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
