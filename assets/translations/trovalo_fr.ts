<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>app::BoardCursor</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>app::GameEntry</name>
    <message>
        <source>Checkers</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Drop Four</source>
        <translation>Quatre en ligne</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reversi</translation>
    </message>
    <message>
        <source>Row of Five</source>
        <translation>Cinq en ligne</translation>
    </message>
    <message>
        <source>Acey Deucey</source>
        <translation>Entre-deux</translation>
    </message>
    <message>
        <source>Codebreaker</source>
        <translation>Code secret</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Simon Says</source>
        <translation>Jacques a dit</translation>
    </message>
    <message>
        <source>Peg Puzzle</source>
        <translation>Solitaire</translation>
    </message>
    <message>
        <source>Slider Puzzle</source>
        <translation>Taquin</translation>
    </message>
    <message>
        <source>Star Puzzle</source>
        <translation>Saute-étoile</translation>
    </message>
    <message>
        <source>Twister Puzzle</source>
        <translation>Tourniquet</translation>
    </message>
    <message>
        <source>Awari</source>
        <translation>Awalé</translation>
    </message>
    <message>
        <source>Build a Wall</source>
        <translation>Bâtis un mur</translation>
    </message>
    <message>
        <source>Jelly Beans</source>
        <translation>Bonbons</translation>
    </message>
</context>
<context>
    <name>app::GameWindow</name>
    <message>
        <source>&amp;New Game</source>
        <comment>cmdNew</comment>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>cmdOptions</comment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <comment>cmdExit</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Game buttons</source>
        <translation>Boutons du jeu</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <comment>cmdExit</comment>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>Player 1</source>
        <comment>lblPlayer</comment>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Toi</translation>
    </message>
    <message>
        <source>Player 2</source>
        <comment>lblPlayer</comment>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>Ordi</translation>
    </message>
</context>
<context>
    <name>app::OptionsDialog</name>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Checkers Options</source>
        <translation>Options des Dames</translation>
    </message>
    <message>
        <source>Drop Four Options</source>
        <translation>Options de Quatre en ligne</translation>
    </message>
    <message>
        <source>Reverse Options</source>
        <translation>Options de Reversi</translation>
    </message>
    <message>
        <source>Row of Five Options</source>
        <translation>Options de Cinq en ligne</translation>
    </message>
    <message>
        <source>Awari Options</source>
        <translation>Options d&apos;Awalé</translation>
    </message>
    <message>
        <source>Build a Wall Options</source>
        <translation>Options de Bâtis un mur</translation>
    </message>
    <message>
        <source>Jelly Beans Options</source>
        <translation>Options de Bonbons</translation>
    </message>
</context>
<context>
    <name>app::TwoSidedOptions</name>
    <message>
        <source>Number of Players</source>
        <comment>Frame2</comment>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Who Goes First?</source>
        <comment>Frame3</comment>
        <translation>Qui commence&#xa0;?</translation>
    </message>
    <message>
        <source>You </source>
        <comment>optFirst</comment>
        <translation>Toi </translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>optFirst</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>Frame1</comment>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>app::frmMenu</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Trovalo, Version 5.0</source>
        <translation>Trovalo, version 5.0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>cmdHelp</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Shapes as well as colours</source>
        <translation>Des formes en plus des couleurs</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>games::CardFace</name>
    <message>
        <source>A</source>
        <extracomment>The letter written on an ace</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <extracomment>The letter written on a jack</extracomment>
        <translation>V</translation>
    </message>
    <message>
        <source>Q</source>
        <extracomment>The letter written on a queen</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>The letter written on a king</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card for screen readers: its rank (%1) and its suit (%2), &quot;Queen of Hearts&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Face down</source>
        <translation>Face cachée</translation>
    </message>
</context>
<context>
    <name>games::TwoSidedWindow</name>
    <message>
        <source>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Le joueur %1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>You Win!</source>
        <comment>lblMessage</comment>
        <translation>Tu as gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Computer Wins!</source>
        <comment>lblMessage</comment>
        <translation>L&apos;ordinateur gagne&#xa0;!</translation>
    </message>
</context>
<context>
    <name>games::frmAcey</name>
    <message>
        <source>A Winner!</source>
        <comment>lblMessage</comment>
        <translation>Gagné&#xa0;!</translation>
    </message>
    <message>
        <source>Good Choice!</source>
        <comment>lblMessage</comment>
        <translation>Bien choisi&#xa0;!</translation>
    </message>
    <message>
        <source>Big Score!</source>
        <comment>lblMessage</comment>
        <translation>Beau coup&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry - You Lose ...</source>
        <comment>lblMessage</comment>
        <translation>Dommage - Perdu ...</translation>
    </message>
    <message>
        <source>Oh No!</source>
        <comment>lblMessage</comment>
        <translation>Oh non&#xa0;!</translation>
    </message>
    <message>
        <source>Watch Your Score!</source>
        <comment>lblMessage</comment>
        <translation>Attention à tes points&#xa0;!</translation>
    </message>
    <message>
        <source>Smart Bet!</source>
        <comment>lblMessage</comment>
        <translation>Bien vu&#xa0;!</translation>
    </message>
    <message>
        <source>You Played It Safe!</source>
        <comment>lblMessage</comment>
        <translation>Joué sans risque&#xa0;!</translation>
    </message>
    <message>
        <source>No Loss Here!</source>
        <comment>lblMessage</comment>
        <translation>Rien de perdu&#xa0;!</translation>
    </message>
    <message>
        <source>Cards, bet and scores</source>
        <translation>Cartes, mise et points</translation>
    </message>
    <message>
        <source>Cards Left</source>
        <comment>lblP3</comment>
        <translation>Pioche</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <comment>lblP1</comment>
        <translation>Ta mise</translation>
    </message>
    <message>
        <source>Your Score</source>
        <comment>lblP0</comment>
        <translation>Tes points</translation>
    </message>
    <message>
        <source>High Score</source>
        <comment>lblP2</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Your Bet</source>
        <translation>Ta mise</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>cmdReset</comment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Deal New Cards</source>
        <comment>cmdDeal</comment>
        <translation>&amp;Nouvelles cartes</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Click New Game To Start</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Clique sur «&#xa0;Jouer&#xa0;» pour commencer</translation>
    </message>
    <message>
        <source>Make Your Bet<byte value="xd"/>
Click Middle Card</source>
        <comment>lblMessage</comment>
        <translation>Fais ta mise<byte value="xd"/>
Retourne la carte du milieu</translation>
    </message>
    <message>
        <source>Left card, %1</source>
        <translation>Carte de gauche, %1</translation>
    </message>
    <message>
        <source>Right card, %1</source>
        <translation>Carte de droite, %1</translation>
    </message>
    <message>
        <source>You&apos;re Out of Points!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>Plus de points&#xa0;!<byte value="xd"/>
Partie finie</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation>Plus de cartes&#xa0;!<byte value="xd"/>
Partie finie<byte value="xd"/>
Nouveau record - Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;re Out of Cards!<byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation>Plus de cartes&#xa0;!<byte value="xd"/>
Partie finie</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over<byte value="xd"/>
New High Score - Good Job!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Partie finie<byte value="xd"/>
Nouveau record - Bravo&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>
Partie finie</translation>
    </message>
    <message>
        <source>Middle card, %1</source>
        <translation>Carte du milieu, %1</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>no card</source>
        <translation>pas de carte</translation>
    </message>
    <message>
        <source>Left card: %1; middle card: %2; right card: %3; score %4</source>
        <translation>Carte de gauche&#xa0;: %1&#xa0;; carte du milieu&#xa0;: %2&#xa0;; carte de droite&#xa0;: %3&#xa0;; points&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>games::frmAwari</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi<byte value="xd"/>Clique sur un trou</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Pit</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Au joueur %1<byte value="xd"/>Clique sur un trou</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À l&apos;ordinateur<byte value="xd"/>de jouer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie arrêtée<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Match nul&#xa0;!</translation>
    </message>
    <message>
        <source>1 seed</source>
        <translation>1 graine</translation>
    </message>
    <message>
        <source>%1 seeds</source>
        <translation>%1 graines</translation>
    </message>
    <message>
        <source>Pit %1</source>
        <translation>Trou %1</translation>
    </message>
    <message>
        <source>Sowing goes up</source>
        <translation>Les graines montent</translation>
    </message>
    <message>
        <source>Sowing goes down</source>
        <translation>Les graines descendent</translation>
    </message>
    <message>
        <source>Player %1&apos;s pits 1 to 6: %2</source>
        <translation>Trous 1 à 6 du joueur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your pits 1 to 6: %1</source>
        <translation>Tes trous 1 à 6&#xa0;: %1</translation>
    </message>
    <message>
        <source>Computer&apos;s pits 1 to 6: %1</source>
        <translation>Trous 1 à 6 de l&apos;ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. Captured: %2 %3, %4 %5</source>
        <translation>%1. Graines prises&#xa0;: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Player %1&apos;s pit %2, %3</source>
        <translation>Trou %2 du joueur %1, %3</translation>
    </message>
    <message>
        <source>Your pit %1, %2</source>
        <translation>Ton trou %1, %2</translation>
    </message>
    <message>
        <source>Computer&apos;s pit %1, %2</source>
        <translation>Trou %1 de l&apos;ordinateur, %2</translation>
    </message>
</context>
<context>
    <name>games::frmBeans</name>
    <message>
        <source>Jar</source>
        <translation>Bocal</translation>
    </message>
    <message>
        <source>The jar is empty</source>
        <translation>Le bocal est vide</translation>
    </message>
    <message>
        <source>1 bean in the jar</source>
        <translation>1 bonbon dans le bocal</translation>
    </message>
    <message>
        <source>%1 beans in the jar</source>
        <translation>%1 bonbons dans le bocal</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Au joueur %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s Turn<byte value="xd"/>Removing %1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À l&apos;ordinateur<byte value="xd"/>Il en prend %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>Beans to Remove</source>
        <comment>fraBeans</comment>
        <translation>Bonbons à prendre</translation>
    </message>
    <message>
        <source>Remove 1 bean</source>
        <translation>Prendre 1 bonbon</translation>
    </message>
    <message>
        <source>Remove %1 beans</source>
        <translation>Prendre %1 bonbons</translation>
    </message>
</context>
<context>
    <name>games::frmBest</name>
    <message>
        <source>Simon Says Best Score</source>
        <translation>Meilleur score de Jacques a dit</translation>
    </message>
    <message>
        <source>Congratulations!<byte value="xd"/>You have a new high score<byte value="xd"/>for the %1 object game.<byte value="xd"/>Type Your Name</source>
        <comment>Label1</comment>
        <translation>Félicitations&#xa0;!<byte value="xd"/>Nouveau meilleur score<byte value="xd"/>pour la partie à %1 cases.<byte value="xd"/>Tape ton nom</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>games::frmCheck</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>white man</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>black man</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>Your man, white</source>
        <translation>Ton pion, blanc</translation>
    </message>
    <message>
        <source>Your king, white</source>
        <translation>Ta dame, blanche</translation>
    </message>
    <message>
        <source>Computer&apos;s man, black</source>
        <translation>Pion de l&apos;ordinateur, noir</translation>
    </message>
    <message>
        <source>Computer&apos;s king, black</source>
        <translation>Dame de l&apos;ordinateur, noire</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi<byte value="xd"/>Clique sur un pion</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move</source>
        <comment>lblMessage</comment>
        <translation>L&apos;ordinateur<byte value="xd"/>joue</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi de jouer<byte value="xd"/>Clique sur un pion</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>À l&apos;ordinateur<byte value="xd"/>de jouer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>Computer Gives Up!</source>
        <comment>lblMessage</comment>
        <translation>L&apos;ordinateur abandonne&#xa0;!</translation>
    </message>
    <message>
        <source>Computer is confused ...</source>
        <comment>lblMessage</comment>
        <translation>L&apos;ordinateur s&apos;embrouille ...</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>You</source>
        <comment>lblPlayer</comment>
        <translation>Toi</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>lblPlayer</comment>
        <translation>Ordi</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>cmdAnswer</comment>
        <translation>O&amp;ui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>cmdAnswer</comment>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source><byte value="xd"/>Move Where?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Où aller&#xa0;?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Jump Again?</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Encore un saut&#xa0;?</translation>
    </message>
    <message>
        <source><byte value="xd"/>Your Move<byte value="xd"/>Click on Checker</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi de jouer<byte value="xd"/>Clique sur un pion</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>À l&apos;ordinateur<byte value="xd"/>de jouer<byte value="xd"/>D&apos;ici</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>From Here</source>
        <comment>lblMessage</comment>
        <translation>L&apos;ordinateur<byte value="xd"/>joue<byte value="xd"/>D&apos;ici</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>À l&apos;ordinateur<byte value="xd"/>de jouer<byte value="xd"/>Jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Move<byte value="xd"/>To Here</source>
        <comment>lblMessage</comment>
        <translation>L&apos;ordinateur<byte value="xd"/>joue<byte value="xd"/>Jusqu&apos;ici</translation>
    </message>
    <message>
        <source>%1 in column %2</source>
        <translation>%1 en colonne %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Rangée %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1. You have taken %2, the computer %3</source>
        <translation>%1. Pièces prises&#xa0;: toi %2, l&apos;ordinateur %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Rangée %1, colonne %2, %3</translation>
    </message>
</context>
<context>
    <name>games::frmCode</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Red (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Rouge (%1)</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Yellow (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Jaune (%1)</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blue (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Bleu (%1)</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Vert (%1)</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>White (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Blanc (%1)</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Purple (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Violet (%1)</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Gray (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Gris (%1)</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Aqua (%1)</source>
        <comment>lblName</comment>
        <extracomment>%1 is a letter: the key that types the colour</extracomment>
        <translation>Cyan (%1)</translation>
    </message>
    <message>
        <source>Hidden code</source>
        <translation>Code caché</translation>
    </message>
    <message>
        <source>Colors </source>
        <comment>Frame1</comment>
        <translation>Couleurs </translation>
    </message>
    <message>
        <source>Solution:</source>
        <comment>Label1</comment>
        <translation>Solution&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Erase Guess</source>
        <comment>cmdErase</comment>
        <translation>&amp;Effacer l&apos;essai</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>lblMessage</comment>
        <translation>Doubles permis</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>lblMessage</comment>
        <translation>Pas de doubles</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1: %2: %3|%4, %3 in the right place, %4 of a right colour elsewhere</source>
        <extracomment>A row (%1), its pegs (%2) and the counts it earned as the board shows them (%3|%4)</extracomment>
        <translation>Rangée %1&#xa0;: %2&#xa0;: %3|%4, %3 à la bonne place, %4 de bonne couleur ailleurs</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Solution: %1</source>
        <translation>Solution&#xa0;: %1</translation>
    </message>
    <message>
        <source>Solution: hidden</source>
        <translation>Solution&#xa0;: cachée</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, touche %2</translation>
    </message>
</context>
<context>
    <name>games::frmConc</name>
    <message>
        <source>Player 1 Matches</source>
        <comment>lblP1</comment>
        <translation>Paires du joueur 1</translation>
    </message>
    <message>
        <source>Player 2 Matches</source>
        <comment>lblP2</comment>
        <translation>Paires du joueur 2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Guesses</source>
        <comment>lblP2</comment>
        <translation><byte value="xd"/>Essais</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation>Joueur %1<byte value="xd"/>Choisis une carte</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick a Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Choisis une carte</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>It&apos;s a Tie!</source>
        <comment>lblMessage</comment>
        <translation>Partie finie<byte value="xd"/>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/>Player %1 Wins!</source>
        <comment>lblMessage</comment>
        <translation>Partie finie<byte value="xd"/>Le joueur %1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation>Joueur %1<byte value="xd"/>Choisis une autre carte</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick Another Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Choisis une autre carte</translation>
    </message>
    <message>
        <source>Player %1<byte value="xd"/>Pick Again</source>
        <comment>lblMessage</comment>
        <translation>Joueur %1<byte value="xd"/>Choisis encore</translation>
    </message>
    <message>
        <source><byte value="xd"/>Pick A Card</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Choisis une carte</translation>
    </message>
    <message>
        <source>No cards dealt</source>
        <translation>Aucune carte distribuée</translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down</source>
        <translation>
            <numerusform>%n carte face cachée</numerusform>
            <numerusform>%n cartes face cachée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards face down; face up: %1</source>
        <translation>
            <numerusform>%n carte face cachée&#xa0;; face visible&#xa0;: %1</numerusform>
            <numerusform>%n cartes face cachée&#xa0;; face visible&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>prise</translation>
    </message>
    <message>
        <source>Card %1, %2</source>
        <extracomment>A card&apos;s place on the table (%1) and what lies there (%2)</extracomment>
        <translation>Carte %1, %2</translation>
    </message>
</context>
<context>
    <name>games::frmFive</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi<byte value="xd"/>Choisis une case</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Au joueur %1<byte value="xd"/>Choisis une case</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À l&apos;ordinateur<byte value="xd"/>de jouer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>Board Full-No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Grille pleine-Pas de gagnant&#xa0;!</translation>
    </message>
    <message>
        <source>Computer Concedes!</source>
        <comment>lblMessage</comment>
        <translation>L&apos;ordinateur s&apos;avoue vaincu&#xa0;!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>pion rouge</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>pion bleu</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>rouge en colonne %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>bleu en colonne %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Rangée %1, colonne %2, pion rouge</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Rangée %1, colonne %2, pion bleu</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Rangée %1, colonne %2, vide</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Rangée %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Ligne gagnante</translation>
    </message>
</context>
<context>
    <name>games::frmFour</name>
    <message>
        <source>Orange ball</source>
        <translation>Boule orange</translation>
    </message>
    <message>
        <source>Black-and-white ball</source>
        <translation>Boule noir et blanc</translation>
    </message>
    <message>
        <source>Your Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>À toi<byte value="xd"/>Choisis une colonne</translation>
    </message>
    <message>
        <source>Player %1&apos;s Turn<byte value="xd"/>Click Column</source>
        <comment>lblMessage</comment>
        <translation>Au joueur %1<byte value="xd"/>Choisis une colonne</translation>
    </message>
    <message>
        <source>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation>À l&apos;ordinateur<byte value="xd"/>de jouer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Winner!</source>
        <comment>lblMessage</comment>
        <translation>Pas de gagnant&#xa0;!</translation>
    </message>
    <message>
        <source>Winning line</source>
        <translation>Ligne gagnante</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>black-and-white</source>
        <translation>noir et blanc</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Column %1, %2</source>
        <translation>Colonne %1, %2</translation>
    </message>
</context>
<context>
    <name>games::frmPeg</name>
    <message>
        <source>Diamond</source>
        <comment>optGame</comment>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Square</source>
        <comment>optGame</comment>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <comment>optGame</comment>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Box</source>
        <comment>optGame</comment>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Pulsar</source>
        <comment>optGame</comment>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Bat</source>
        <comment>optGame</comment>
        <translation>Vampire</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Border</source>
        <comment>optGame</comment>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Choisis puis clique sur GO</translation>
    </message>
    <message>
        <source>Move Which Peg?</source>
        <comment>lblMessage</comment>
        <translation>Quel pion déplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Où aller&#xa0;?</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Peg</source>
        <translation>Pion</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Hole %1, peg</source>
        <translation>Trou %1, pion</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Trou %1, vide</translation>
    </message>
    <message>
        <source>Hole %1, peg, picked</source>
        <translation>Trou %1, pion, choisi</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Cross hole %1</source>
        <translation>Trou %1 de la croix</translation>
    </message>
    <message>
        <source>Finished cross hole %1</source>
        <translation>Trou %1 du modèle</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Choix du casse-tête&#xa0;:</translation>
    </message>
</context>
<context>
    <name>games::frmRev</name>
    <message>
        <source><byte value="xd"/>Your Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi<byte value="xd"/>Choisis une case</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn<byte value="xd"/>Click Grid</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Au joueur %1<byte value="xd"/>Choisis une case</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer&apos;s<byte value="xd"/>Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À l&apos;ordinateur<byte value="xd"/>de jouer</translation>
    </message>
    <message>
        <source>It&apos;s A Draw!</source>
        <comment>lblMessage</comment>
        <translation>Match nul&#xa0;!</translation>
    </message>
    <message>
        <source>red disc</source>
        <translation>pion rouge</translation>
    </message>
    <message>
        <source>blue disc</source>
        <translation>pion bleu</translation>
    </message>
    <message>
        <source>red in column %1</source>
        <translation>rouge en colonne %1</translation>
    </message>
    <message>
        <source>blue in column %1</source>
        <translation>bleu en colonne %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, red disc</source>
        <translation>Rangée %1, colonne %2, pion rouge</translation>
    </message>
    <message>
        <source>Row %1, column %2, blue disc</source>
        <translation>Rangée %1, colonne %2, pion bleu</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Rangée %1, colonne %2, vide</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Row %1: empty</source>
        <translation>Rangée %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <comment>cmdPass</comment>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source><byte value="xd"/>Computer<byte value="xd"/>Passes</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>L&apos;ordinateur<byte value="xd"/>passe</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Stopped<byte value="xd"/>%1</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie arrêtée<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>%1. Red %2, blue %3</source>
        <translation>%1. Rouge %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>games::frmSPuz</name>
    <message>
        <source>Piece %1</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzles:</source>
        <comment>lblPuzzle</comment>
        <translation>Images&#xa0;:</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Coups&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Numbers</source>
        <comment>optType</comment>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Letters</source>
        <comment>optType</comment>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Picture</source>
        <comment>optType</comment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Puzzle Type</source>
        <comment>fraType</comment>
        <translation>Type de puzzle</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 pièces</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 pièces</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 pièces</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 pièces</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Mélanger</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>The numbers 1 to %1 in order</source>
        <translation>Les nombres de 1 à %1 dans l&apos;ordre</translation>
    </message>
    <message>
        <source>The letters A to %1 in order</source>
        <translation>Les lettres de A à %1 dans l&apos;ordre</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>L&apos;image %1</translation>
    </message>
    <message>
        <source>Part %1</source>
        <translation>Morceau %1</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>lettre %1</translation>
    </message>
    <message>
        <source>top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>upper</source>
        <translation>sur la 2e rangée</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>au milieu</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>sur la 3e rangée</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>far left</source>
        <translation>tout à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>far right</source>
        <translation>tout à droite</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A piece&apos;s place in the picture: the word of its row, then the word of its column (&quot;top left&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 of the %2</source>
        <extracomment>What a piece shows: its place in the picture, then the picture&apos;s name (&quot;top left of the Balloon&quot;).</extracomment>
        <translation>%1 de l&apos;image %2</translation>
    </message>
    <message>
        <source>Piece %1, empty</source>
        <translation>Pièce %1, vide</translation>
    </message>
    <message>
        <source>Piece %1, %2</source>
        <translation>Pièce %1, %2</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Remettre en &amp;ordre</translation>
    </message>
    <message>
        <source>Too Many Moves!</source>
        <translation>Trop de coups&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve taken too many moves, I&apos;ll solve it for you.</source>
        <translation>Tu as fait trop de coups&#xa0;: je remets le puzzle en ordre pour toi.</translation>
    </message>
</context>
<context>
    <name>games::frmSimon</name>
    <message>
        <source>Beach ball</source>
        <translation>Ballon de plage</translation>
    </message>
    <message>
        <source>Wrapped gift</source>
        <translation>Paquet cadeau</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <translation>Ours en peluche</translation>
    </message>
    <message>
        <source>Letter blocks</source>
        <translation>Cubes à lettres</translation>
    </message>
    <message>
        <source>Duck on water</source>
        <translation>Canard sur l&apos;eau</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>Hamburger</translation>
    </message>
    <message>
        <source>Hot dog</source>
        <translation>Hot-dog</translation>
    </message>
    <message>
        <source>Banana split</source>
        <translation>Banana split</translation>
    </message>
    <message>
        <source>Clown</source>
        <translation>Clown</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Tall rectangle</source>
        <translation>Rectangle debout</translation>
    </message>
    <message>
        <source>Wide rectangle</source>
        <translation>Rectangle couché</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Flat ellipse</source>
        <translation>Ovale couché</translation>
    </message>
    <message>
        <source>Tall ellipse</source>
        <translation>Ovale debout</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Octogone</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>Label10</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best Score</source>
        <comment>Label11</comment>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>All-Time Best</source>
        <comment>Label12</comment>
        <translation>Record</translation>
    </message>
    <message>
        <source>See Pattern</source>
        <comment>cmdSee</comment>
        <translation>Voir la suite</translation>
    </message>
    <message>
        <source><byte value="xd"/>Click This Button</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Clique sur ce bouton</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A box&apos;s colour (%1) and shape (%2), &quot;White square&quot;</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>You are too good!</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Quelle mémoire&#xa0;!</translation>
    </message>
    <message>
        <source>Repeat Pattern<byte value="xd"/>By Clicking<byte value="xd"/>On Boxes</source>
        <comment>lblMessage</comment>
        <translation>Refais la suite<byte value="xd"/>en cliquant<byte value="xd"/>sur les cases</translation>
    </message>
    <message>
        <source><byte value="xd"/>Good</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Bien&#xa0;!</translation>
    </message>
    <message>
        <source><byte value="xd"/>Sorry ...<byte value="xd"/>Watch Again</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Raté ...<byte value="xd"/>Regarde encore</translation>
    </message>
    <message>
        <source>Box %1, %2</source>
        <extracomment>A box by its number (%1) and what it shows (%2), &quot;Box 3, white square&quot;</extracomment>
        <translation>Case %1, %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie</translation>
    </message>
</context>
<context>
    <name>games::frmTwist</name>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clair</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Rangée %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 counter-clockwise.</source>
        <translation>Le bloc de la rangée %1, colonne %2 tourne dans le sens antihoraire.</translation>
    </message>
    <message>
        <source>Turning the block at row %1, column %2 clockwise.</source>
        <translation>Le bloc de la rangée %1, colonne %2 tourne dans le sens horaire.</translation>
    </message>
    <message>
        <source>Left Click-CCW          Right Click-CW</source>
        <comment>lblMoves</comment>
        <translation>Clic gauche-Antihoraire     Clic droit-Horaire</translation>
    </message>
    <message>
        <source>Enter turns the block under the cursor clockwise, Shift+Enter counter-clockwise</source>
        <translation>Entrée fait tourner le bloc sous le cadre dans le sens horaire, Maj+Entrée dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Moves:</source>
        <comment>lblMoves</comment>
        <translation>Coups&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Casse-tête</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>lblFinish</comment>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Finished Puzzle</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>fraSize</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>6 Pieces</source>
        <comment>optSize</comment>
        <translation>6 pièces</translation>
    </message>
    <message>
        <source>9 Pieces</source>
        <comment>optSize</comment>
        <translation>9 pièces</translation>
    </message>
    <message>
        <source>12 Pieces</source>
        <comment>optSize</comment>
        <translation>12 pièces</translation>
    </message>
    <message>
        <source>16 Pieces</source>
        <comment>optSize</comment>
        <translation>16 pièces</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>fraDiff</comment>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Easiest</source>
        <comment>optDiff</comment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Simple</source>
        <comment>optDiff</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>optDiff</comment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Difficult</source>
        <comment>optDiff</comment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>&amp;Scramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>&amp;Mélanger</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>cmdOK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Block %1, rows %2 and %3, columns %4 and %5: %6</source>
        <translation>Bloc %1, rangées %2 et %3, colonnes %4 et %5&#xa0;: %6</translation>
    </message>
    <message>
        <source>&amp;Unscramble Puzzle</source>
        <comment>cmdScramble</comment>
        <translation>Remettre en &amp;ordre</translation>
    </message>
</context>
<context>
    <name>games::frmWall</name>
    <message>
        <source><byte value="xd"/>Your Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>À toi</translation>
    </message>
    <message>
        <source><byte value="xd"/>Player %1&apos;s Turn</source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Au joueur %1</translation>
    </message>
    <message>
        <source>Computer&apos;s Turn<byte value="xd"/>Adding %1</source>
        <comment>lblMessage</comment>
        <translation>À l&apos;ordinateur<byte value="xd"/>Il en ajoute %1</translation>
    </message>
    <message>
        <source><byte value="xd"/>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation><byte value="xd"/>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>Game Over<byte value="xd"/></source>
        <comment>lblMessage</comment>
        <translation>Partie finie<byte value="xd"/></translation>
    </message>
    <message>
        <source>Blocks to Add</source>
        <comment>fraBlocks</comment>
        <translation>Briques à ajouter</translation>
    </message>
    <message>
        <source>Add 1 block</source>
        <translation>Ajouter 1 brique</translation>
    </message>
    <message>
        <source>Add %1 blocks</source>
        <translation>Ajouter %1 briques</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>%1 of %2 blocks built</source>
        <translation>Briques posées&#xa0;: %1 sur %2</translation>
    </message>
</context>
<context>
    <name>games::frmstar</name>
    <message>
        <source>Solo</source>
        <comment>optGame</comment>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>optGame</comment>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Alone</source>
        <comment>optGame</comment>
        <translation>Tout seul</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>optGame</comment>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Flip</source>
        <comment>optGame</comment>
        <translation>Bascule</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>optGame</comment>
        <translation>Pointes</translation>
    </message>
    <message>
        <source>Triangle</source>
        <comment>optGame</comment>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Car</source>
        <comment>optGame</comment>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Free Play</source>
        <comment>optGame</comment>
        <translation>Jeu libre</translation>
    </message>
    <message>
        <source>Pick Puzzle-Click GO</source>
        <comment>lblMessage</comment>
        <translation>Choisis puis clique sur GO</translation>
    </message>
    <message>
        <source>Move Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Quel pion déplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Move Where?</source>
        <comment>lblMessage</comment>
        <translation>Où aller&#xa0;?</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Pion</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Hole %1, piece</source>
        <translation>Trou %1, pion</translation>
    </message>
    <message>
        <source>Hole %1, empty</source>
        <translation>Trou %1, vide</translation>
    </message>
    <message>
        <source>Hole %1, piece, picked</source>
        <translation>Trou %1, pion, choisi</translation>
    </message>
    <message>
        <source>Finished Puzzle:</source>
        <comment>Label1</comment>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Star hole %1</source>
        <translation>Trou %1 de l&apos;étoile</translation>
    </message>
    <message>
        <source>Finished star hole %1</source>
        <translation>Trou %1 du modèle</translation>
    </message>
    <message>
        <source>Computer Solve</source>
        <translation>L&apos;ordi résout</translation>
    </message>
    <message>
        <source>Computer Solve?</source>
        <comment>chkSolve</comment>
        <translation>L&apos;ordi résout&#xa0;?</translation>
    </message>
    <message>
        <source>Make Move</source>
        <translation>Un saut</translation>
    </message>
    <message>
        <source>Make Move</source>
        <comment>lblMove</comment>
        <translation>Un saut</translation>
    </message>
    <message>
        <source>Puzzle Choices:</source>
        <comment>fraGames</comment>
        <translation>Choix du casse-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Remove Which Piece?</source>
        <comment>lblMessage</comment>
        <translation>Quel pion enlever&#xa0;?</translation>
    </message>
    <message>
        <source>Solved! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Résolu&#xa0;! - Clique sur STOP</translation>
    </message>
    <message>
        <source>You did it! - Click STOP</source>
        <comment>lblMessage</comment>
        <translation>Bravo&#xa0;! - Clique sur STOP</translation>
    </message>
</context>
<context>
    <name>games::optCode</name>
    <message>
        <source>Codebreaker Options</source>
        <translation>Options de Code secret</translation>
    </message>
    <message>
        <source> %1 Positions</source>
        <comment>optPositions</comment>
        <translation> %1 pions</translation>
    </message>
    <message>
        <source> %1 Colors</source>
        <comment>optColors</comment>
        <translation> %1 couleurs</translation>
    </message>
    <message>
        <source>Number of Positions in Code</source>
        <comment>Frame1</comment>
        <translation>Nombre de pions du code</translation>
    </message>
    <message>
        <source>Number of Colors in Code</source>
        <comment>Frame2</comment>
        <translation>Nombre de couleurs du code</translation>
    </message>
    <message>
        <source>Can Colors Repeat?</source>
        <comment>Frame3</comment>
        <translation>Couleurs en double&#xa0;?</translation>
    </message>
    <message>
        <source>Colors Cannot Repeat</source>
        <comment>optRepeat</comment>
        <translation>Pas de doubles</translation>
    </message>
    <message>
        <source>Colors Can Repeat</source>
        <comment>optRepeat</comment>
        <translation>Doubles permis</translation>
    </message>
</context>
<context>
    <name>games::optConc</name>
    <message>
        <source>Concentration Options</source>
        <translation>Options de Paires</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <comment>Frame1</comment>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>One Player</source>
        <comment>optPlayer</comment>
        <translation>Un joueur</translation>
    </message>
    <message>
        <source>Two Players</source>
        <comment>optPlayer</comment>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <comment>Frame2</comment>
        <translation>Nombre de cartes</translation>
    </message>
    <message>
        <source>Number of Cards</source>
        <translation>Nombre de cartes</translation>
    </message>
</context>
<context>
    <name>games::optSimon</name>
    <message>
        <source>Simon Says Options</source>
        <translation>Options de Jacques a dit</translation>
    </message>
    <message>
        <source>Items To Display</source>
        <comment>Frame1</comment>
        <translation>À montrer</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>optType</comment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Shapes</source>
        <comment>optType</comment>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Pictures</source>
        <comment>optType</comment>
        <translation>Images</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <comment>Frame2</comment>
        <translation>Nombre de cases</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Nombre de cases</translation>
    </message>
</context>
<context>
    <name>ui::HelpViewer</name>
    <message>
        <source>Trovalo Help</source>
        <translation>Aide de Trovalo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file could not be opened:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L&apos;aide n&apos;est pas disponible&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide n&apos;a pas pu être ouvert&#xa0;:&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Topic not found&lt;/h2&gt;&lt;p&gt;The help file &lt;tt&gt;%1&lt;/tt&gt; has no topic &quot;%2&quot;.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Go to the contents&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Sujet introuvable&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide &lt;tt&gt;%1&lt;/tt&gt; n&apos;a pas de sujet «&#xa0;%2&#xa0;».&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;#contents&quot;&gt;Aller au sommaire&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ui::Label</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Best Score</source>
        <translation>Meilleur score</translation>
    </message>
</context>
<context>
    <name>ui::SpinButton</name>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
</context>
</TS>
